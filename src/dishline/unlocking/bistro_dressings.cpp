/*
 * Compares the selected level with each station's own as the scene wakes, hiding the locked ones
 * and celebrating the new ones.
 */
#include "dishline/unlocking/bistro_dressings.h"

#include "common/choice.h"
#include "data/shared_preferences.h"
#include "dishline/unlocking/reveal_burst.h"
#include "engine/motion/animator.h"

namespace zestivo {
namespace {

/// By station: it has been celebrated.
constexpr std::array kShownKeys{
    SharedPreferences::isD1Enabled,
    SharedPreferences::isD2Enabled,
    SharedPreferences::isD3Enabled,
};

} // namespace

void EnableItemsAtDesiredLevels_4::onWake() {
    for (std::size_t index = 0; index < stations.size(); ++index) {
        const Station& station = stations[index];
        const bool isUnlocked = Choice::selectedLevel >= station.unlockAtLevel;
        // The order matters: a locked station must not reach setOnce(), or its celebration would
        // be used up before it ever showed. At level 9 the first two stations get this far.
        const bool isNew = isUnlocked && kShownKeys[index].setOnce();

        if (const Handle<Animator> animator = station.object->get<Animator>()) {
            animator->setEnabled(isNew);
        }
        if (!isUnlocked) {
            station.object->setActive(false);
        }
        if (isNew) {
            station.object->setActive(true);
            // Only the first station gets the triple burst.
            start(ShowParticles(mParticles, station.burstAt, index == 0));
        }
    }
}

} // namespace zestivo
