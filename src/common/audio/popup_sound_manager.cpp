/*
 * Plays the popup sound through the scene's published copy, and does nothing where there is none.
 */
#include "common/audio/popup_sound_manager.h"

namespace zestivo {

void PopupSoundManager::onWake() {
    // Not kept across scenes, unlike the music's controller.
    keepFirstCopy(instance, *this);
}

void PopupSoundManager::PlayPopupEffect() {
    if (!instance) {
        return;
    }
    AudioSource& popupAudioSorces = *instance->object().get<AudioSource>();
    if (!popupAudioSorces.isPlaying()) {
        popupAudioSorces.playOneShot(popupAudioSorces.clip);
    }
}

} // namespace zestivo
