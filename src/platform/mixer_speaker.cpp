/*
 * Keeps a table of wanted voices and makes SDL_mixer follow it once a frame. setPaused(),
 * setVolume() and setLoop() only change the table, while stop() also silences the voice at once.
 * update() counts the time of the voices, drops those that have ended, then starts or adjusts
 * effects on mixer channels and the one tune on the music stream. Time also passes for a begun
 * voice that is crowded out, so it ends or comes back at the right place.
 */
#include "platform/mixer_speaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "platform/asset_folder.h"

namespace zestivo {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kAnyChannel = -1;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
/// The device runs a little behind the frames, and the end of a sound must not be cut off.
constexpr double kLagSeconds = 0.25;

} // namespace

MixerSpeaker::~MixerSpeaker() {
    // Sounds must be freed while the mixer is open, and the members would outlive this body.
    if (device_ == DeviceState::Open) {
        tune_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void MixerSpeaker::play(int voice, Sound sound, float volume, bool loops) {
    stop(voice);
    voices_[voice] = {.sound = sound, .volume = volume, .loops = loops};
}

void MixerSpeaker::stop(int voice) {
    const Voice* stopped = find(voice);
    if (!stopped) {
        return;
    }
    if (stopped->channel != kNoChannel) {
        Mix_HaltChannel(stopped->channel);
    }
    // tuneVoice_ points into the map, so it must be cleared before the entry goes. Freeing the
    // tune also stops it.
    if (stopped == tuneVoice_) {
        tune_.reset();
        tuneVoice_ = nullptr;
    }
    voices_.erase(voice);
}

void MixerSpeaker::setPaused(int voice, bool paused) {
    if (Voice* found = find(voice)) {
        found->paused = paused;
    }
}

void MixerSpeaker::setVolume(int voice, float volume) {
    if (Voice* found = find(voice)) {
        found->volume = volume;
    }
}

void MixerSpeaker::setLoop(int voice, bool loops) {
    if (Voice* found = find(voice)) {
        found->loops = loops;
    }
}

void MixerSpeaker::update(double realSeconds) {
    if (device_ == DeviceState::Untried) {
        openDevice();
    }
    if (device_ == DeviceState::Missing) {
        // Without a device no time is counted, so ended voices would pile up.
        voices_.clear();
        return;
    }
    advance(realSeconds);
    for (auto& [id, voice] : voices_) {
        if (!isTune(voice.sound.path())) {
            updateEffect(voice);
        }
    }
    updateTune();
}

void MixerSpeaker::suspend() {
    if (device_ == DeviceState::Open) {
        Mix_Pause(kEveryChannel);
        Mix_PauseMusic();
    }
}

void MixerSpeaker::releaseUnusedSounds() {
    std::erase_if(effects_, [this](const auto& effect) {
        return std::ranges::none_of(
            voices_, [&](const auto& entry) { return entry.second.sound.path() == effect.first; });
    });
}

void MixerSpeaker::openDevice() {
    bool opened = false;
    {
        const QuietConsole quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                 Mix_OpenAudio(kSamplesPerSecond, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0;
    }
    device_ = opened ? DeviceState::Open : DeviceState::Missing;
    if (opened) {
        Mix_AllocateChannels(kChannels);
    } else {
        logInfo("There is no sound device, so the game is silent: {}", SDL_GetError());
    }
}

/// Drops the voices that have ended.
void MixerSpeaker::advance(double seconds) {
    std::vector<int> ended;
    for (auto& [id, voice] : voices_) {
        if (voice.begun && !voice.paused) {
            voice.secondsPlayed += seconds;
        }
        // A sound of 2 seconds is dropped after 2.25. If it began as a loop and no longer loops,
        // the mixer would go on repeating it, so it is cut right after 2.
        if (voice.loops) {
            voice.secondsPlayed = std::fmod(voice.secondsPlayed, voice.sound.seconds());
        } else if (voice.secondsPlayed > voice.sound.seconds() + (voice.begunAsLoop ? 0 : kLagSeconds)) {
            ended.push_back(id);
        }
    }
    for (const int id : ended) {
        stop(id);
    }
}

void MixerSpeaker::updateEffect(Voice& voice) {
    // Due is a voice that has not begun, or one that should loop but is not heard: it found no
    // channel, lost it, or began without looping and ran out.
    const bool isDue =
        !voice.begun || (voice.loops && (voice.channel == kNoChannel || !Mix_Playing(voice.channel)));
    if (isDue && !voice.paused) {
        // Set even when no channel is free: a sound that does not loop is then skipped and not
        // played late, while a loop tries again at the next update.
        voice.begun = true;
        voice.begunAsLoop = voice.loops;
        const int channel = Mix_GroupAvailable(kAnyChannel);
        // A free channel may still be noted by the voice that last used it. That voice must forget
        // it, or it would change or halt the new sound.
        for (auto& [id, other] : voices_) {
            other.channel = other.channel == channel ? kNoChannel : other.channel;
        }
        if (channel != kNoChannel) {
            Mix_Volume(channel, mixerVolume(voice));
            voice.channel = Mix_PlayChannel(channel, effectOf(voice.sound), voice.loops ? kForever : 0);
        }
    }
    if (voice.channel != kNoChannel) {
        Mix_Volume(voice.channel, mixerVolume(voice));
        voice.paused ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    }
}

void MixerSpeaker::updateTune() {
    Voice* newest = nullptr;
    for (auto& [id, voice] : voices_) {
        // The map is ordered by id, so the last match is the one with the highest id.
        if (isTune(voice.sound.path()) && !voice.paused) {
            newest = &voice;
        }
    }
    if (!newest) {
        Mix_PauseMusic();
        return;
    }
    Mix_VolumeMusic(mixerVolume(*newest));
    // A change of looping restarts the stream too, because its number of rounds is fixed when it
    // starts. startTune() goes on from the time reached.
    if (newest != tuneVoice_ || newest->loops != newest->begunAsLoop) {
        startTune(*newest);
    }
    Mix_ResumeMusic();
}

void MixerSpeaker::startTune(Voice& voice) {
    voice.begun = true;
    voice.begunAsLoop = voice.loops;
    // Set before loading, so that a tune that fails is reported once and not tried again each
    // frame.
    tuneVoice_ = &voice;
    tune_.reset(Mix_LoadMUS(assets_.soundFile(voice.sound.path()).c_str()));
    if (!tune_ || Mix_FadeInMusicPos(tune_.get(), voice.loops ? kForever : 1, 0, voice.secondsPlayed) != 0) {
        logError("{} cannot be played: {}", voice.sound.path(), SDL_GetError());
    }
}

MixerSpeaker::Voice* MixerSpeaker::find(int voice) {
    const auto found = voices_.find(voice);
    return found == voices_.end() ? nullptr : &found->second;
}

Mix_Chunk* MixerSpeaker::effectOf(Sound sound) {
    // A failed load leaves a null entry, so the file is not tried again at each play.
    const auto [entry, isNew] = effects_.try_emplace(sound.path());
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(assets_.soundFile(sound.path()).c_str()));
    }
    return entry->second.get();
}

int MixerSpeaker::mixerVolume(const Voice& voice) const {
    // With 0.5 for both volumes this is 0.25 * 128 = 32.
    return static_cast<int>(std::lround(clamp01(voice.volume * listenerVolume_) * MIX_MAX_VOLUME));
}

} // namespace zestivo
