/*
 * Sorts a level into fresh, replayed without its key or replayed with it, and keeps the answer in
 * two flags on a published instance. onWake settles which copy is published, and onFirstFrame
 * sorts level 0 on the very first play.
 */
#include "progression/keys/medil_manger.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace zestivo {

namespace keys = SharedPreferences;

void MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(int level) {
    // With HighestLevelUnlocked at 5, level 5 is fresh, while level 3 is a replay whose key
    // decides the second flag.
    Is_newLevel = level >= keys::HighestLevelUnlocked.get();
    RePlayMedelLevel = !Is_newLevel && !keys::isMedalCollected[level].get();
    if (Is_newLevel) {
        logError("Fresh Level");
    } else if (RePlayMedelLevel) {
        logError("this level is Unlocked but have medal here");
    } else {
        logError("this level is Unlocked, don't have medal here");
    }
}

void MedilManger::onWake() {
    const bool servesOneScene = keys::DirectToGamePlay.get() && keys::FirstTimePlay.get();
    if (servesOneScene) {
        instace = *this;
    } else if (keepFirstCopy(instace, *this)) {
        keepAcrossScenes(object());
    }
}

void MedilManger::onFirstFrame() {
    if (keys::FirstTimePlay.get()) {
        keys::FirstTimePlay.set(false);
        checkIfCurrentLevelIsPlayedAndNoMedil(0);
    }
}

} // namespace zestivo
