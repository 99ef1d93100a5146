/*
 * Keeps one tune playing and starts effects at the player's volume. The surviving copy asks for
 * the current track on every frame, so other code changes the tune by changing currentSoundScene.
 * The class-wide functions reach the tracks through Instance.
 */
#include "common/audio/audio_controller.h"

#include <span>

#include "data/shared_preferences.h"
#include "engine/scene/scenes.h"

namespace zestivo {
namespace {

// Empty while no copy is published, so loops over it simply do nothing.
std::span<Handle<AudioSource>> tracks() {
    if (!AudioController::Instance) {
        return {};
    }
    return AudioController::Instance->sceneBackgroundSounds;
}

} // namespace

void AudioController::onWake() {
    if (keepFirstCopy(Instance, *this)) {
        keepAcrossScenes(object());
    }
}

// Repeating the request each frame also brings the tune back once the music is switched on again.
void AudioController::onFrame() {
    PlaySound(currentSoundScene);
}

void AudioController::PlayEffect(AudioSource& effect) {
    if (!effect.isPlaying()) {
        effect.setVolume(SharedPreferences::effectsVolumn.get(1));
        effect.play();
    }
}

void AudioController::PlayEffectInLoop(AudioSource& effect) {
    if (!effect.isPlaying()) {
        // The loop flag is set before the start and stays set on the source afterwards.
        effect.setLoop(true);
        PlayEffect(effect);
    }
}

void AudioController::StopEffect(AudioSource& effect) {
    if (effect.isPlaying()) {
        effect.stop();
    }
}

void AudioController::SetBackgroundMusicVolumn(float volumn) {
    SharedPreferences::musicVolumn.set(volumn);
    for (const Handle<AudioSource>& track : tracks()) {
        track->setVolume(volumn);
    }
}

// Only stored: PlayEffect() reads it at the next start, so an effect that is already sounding
// keeps its volume.
void AudioController::SetEffectsVolumn(float volumn) {
    SharedPreferences::effectsVolumn.set(volumn);
}

void AudioController::PlaySound(int soundIndex) {
    if (!Instance) {
        return;
    }
    // at() throws for an index outside the track array.
    AudioSource& track = *Instance->sceneBackgroundSounds.at(soundIndex);
    if (track.isPlaying() || SharedPreferences::ISMusicOff.get()) {
        return;
    }
    StopAllSounds();
    track.setLoop(true);
    track.setVolume(SharedPreferences::musicVolumn.get(1));
    track.play();
}

void AudioController::StopAllSounds() {
    for (const Handle<AudioSource>& track : tracks()) {
        track->stop();
    }
}

void AudioController::restoreListenerVolume() {
    setListenerVolume(SharedPreferences::ISVolumeOff.get() ? 0 : 1);
}

} // namespace zestivo
