/*
 * Plays the clip for as long as its object is enabled. onEnable holds the time, silences the
 * sources that are playing and starts the routine that answers after kSeconds. onDisable gives
 * back the volumes and the time, so this also happens when the clip is closed early.
 */
#include "services/stand_ins/house_clip.h"

#include "common/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/scene/search.h"
#include "services/stand_ins/service_screen.h"

namespace zestivo {

void HouseClip::onEnable() {
    time_.hold();
    // Comes before run, which starts the jingle; otherwise the jingle could be found playing and
    // be silenced too.
    hushTheGame();
    start(run());
}

/// The jingle comes through the game's own listener, so the game is silenced source by source instead.
void HouseClip::hushTheGame() {
    for (const Handle<Object>& other : allActiveObjects()) {
        other->forEach<AudioSource>([this](AudioSource& source) {
            if (source.isPlaying()) {
                hushed_.push_back({source, source.volume()});
                source.setVolume(0);
            }
        });
    }
    // Remembered before the next line changes it, so onDisable can put back the volume that the
    // game had.
    listenerVolumeFound_ = listenerVolume();
    AudioController::restoreListenerVolume();
}

Routine HouseClip::run() {
    if (jingle) {
        AudioController::PlayEffect(*jingle);
    }
    co_await waitRealSeconds(kSeconds);
    object().get<ServiceScreen>()->answer(true);
    playSound(rewardSound, SharedPreferences::effectsVolumn.get());
}

void HouseClip::onDisable() {
    for (const HushedSource& hushed : std::exchange(hushed_, {})) {
        // A source may have gone while the clip ran. The exchange has already emptied the list for
        // the next showing.
        if (hushed.source) {
            hushed.source->setVolume(hushed.volume);
        }
    }
    setListenerVolume(listenerVolumeFound_);
    time_.release();
}

} // namespace zestivo
