/*
 * Plays sounds through the platform's speaker and works out from the real-time clock what is still
 * playing. A source has one clip voice, which can be paused, resumed and looped, and a list of
 * one-shot voices that overlap it. A voice is known to the speaker by a running number and to the
 * source by the time at which it began.
 */
#include "engine/system/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/platform.h"

namespace zestivo {
namespace {

RunLocal<int> lastVoice;
RunLocal<float> overallVolume{1};

double now() {
    return runSeconds(Clock::Real);
}

int beginVoice(Sound sound, float volume, bool loops) {
    platform().speaker.play(++*lastVoice, sound, volume, loops);
    return lastVoice;
}

} // namespace

bool AudioSource::Voice::isWithinItsLength() const {
    return now() - begunAt < sound.seconds();
}

void AudioSource::play() {
    if (!clip || !canPlay()) {
        return;
    }
    if (paused_ && voice_.sound == clip) {
        paused_ = false;
        // Moves the start forward by the length of the pause. Begun at 10, paused at 12 and
        // resumed at 20, the voice counts as begun at 18, with 2 seconds played.
        voice_.begunAt += now() - pausedAt_;
        platform().speaker.setPaused(voice_.id, false);
        return;
    }
    // Also drops a paused voice of another clip, so that the new one starts from its beginning.
    stopClip();
    voice_ = {beginVoice(clip, volume_, loops_), clip, now()};
}

void AudioSource::playOneShot(Sound sound, float volumeScale) {
    if (!sound || !canPlay()) {
        return;
    }
    // Voices that have run out are cleared here, which keeps the list from growing with every
    // shot.
    std::erase_if(oneShots_, [](const Voice& voice) { return !voice.isWithinItsLength(); });
    oneShots_.push_back({beginVoice(sound, volume_ * volumeScale, false), sound, now()});
}

void AudioSource::pause() {
    if (isSounding()) {
        paused_ = true;
        pausedAt_ = now();
        platform().speaker.setPaused(voice_.id, true);
    }
}

void AudioSource::stop() {
    stopClip();
    for (const Voice& voice : std::exchange(oneShots_, {})) {
        platform().speaker.stop(voice.id);
    }
}

void AudioSource::stopClip() {
    if (voice_.sound) {
        platform().speaker.stop(voice_.id);
    }
    voice_ = {};
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return isSounding() || std::ranges::any_of(oneShots_, &Voice::isWithinItsLength);
}

bool AudioSource::isSounding() const {
    // A looping voice has no end of its own, so its length is not asked about.
    return voice_.sound && !paused_ && (loops_ || voice_.isWithinItsLength());
}

bool AudioSource::canPlay() const {
    return isEnabled() && object().isActive();
}

void AudioSource::setLoop(bool loops) {
    if (loops == loops_) {
        return;
    }
    if (isSounding() || paused_) {
        // From here on only the present pass through the clip counts.
        const double position = paused_ ? pausedAt_ : now();
        // With a 3 second clip begun at 10, a change at 17 finds it 1 second into its third pass,
        // so it counts as begun at 16. If looping ends now, 2 seconds remain.
        voice_.begunAt = position - std::fmod(position - voice_.begunAt, voice_.sound.seconds());
        platform().speaker.setLoop(voice_.id, loops);
    } else {
        // A clip that has run out is forgotten; otherwise, turning looping on would make
        // isSounding() report it as playing again.
        voice_ = {};
    }
    loops_ = loops;
}

void AudioSource::setVolume(float volume) {
    // Reaches the clip's voice only; one-shots keep the volume they began with.
    if (std::exchange(volume_, volume) != volume && voice_.sound) {
        platform().speaker.setVolume(voice_.id, volume);
    }
}

void AudioSource::onEnable() {
    if (playsWhenEnabled) {
        play();
    }
}

void AudioSource::onDisable() {
    stopClip();
}

void playSound(Sound sound, float volume) {
    if (sound) {
        beginVoice(sound, volume, false);
    }
}

float listenerVolume() {
    return overallVolume;
}

void setListenerVolume(float volume) {
    overallVolume = volume;
    platform().speaker.setListenerVolume(volume);
}

} // namespace zestivo
