/*
 * Turns the saved purchases into visible plates by swapping lock covers for the plates beneath.
 * Most restaurants do this once on waking, from separate counts for the main dish and the entree;
 * the one that counts trays repeats it every frame. Slots are only ever opened here, not locked
 * again.
 */
#include "dishline/unlocking/locked_plates.h"

#include <algorithm>

#include "data/ingredients.h"
#include "data/shared_preferences.h"
#include "level/set_active.h"

namespace zestivo {

/// How one restaurant's plates are unlocked.
struct LockedPlatesRules {
    int restaurant;
    /// Leaves a slot alone whose cover is not showing.
    bool needsShownCover = false;
    /// Goes by the number of trays, and brings back in every frame one that has been switched off.
    bool countsTrays = false;
};

namespace {

constexpr LockedPlatesRules kLockedPlates[] = {
    {.restaurant = 0, .needsShownCover = true},
    {.restaurant = 1},
    {.restaurant = 2},
    {.restaurant = 3},
    {.restaurant = 4},
    {.restaurant = 5, .countsTrays = true},
    {.restaurant = 7},
    {.restaurant = 8},
};

constexpr int kFirstTrays = 2;
constexpr int kAllTrays = 4;

int boughtPlates(int baseId) {
    const int restaurant = SharedPreferences::SelectedRestaurant.get();
    const int level = SharedPreferences::mainIngredientsMaxCounts(restaurant, baseId - 1).get(1);
    // A level above 3 counts as nothing bought: 3 opens three plates, 4 opens none.
    return level <= LockedPlates::kSlotsPerCourse ? level : 0;
}

} // namespace

LockedPlates::LockedPlates(int restaurant) : rules_(rowOf(kLockedPlates, restaurant)) {}

void LockedPlates::onWake() {
    if (!rules_.countsTrays) {
        unlock(0, boughtPlates(kMainDishBaseId));
        unlock(kSlotsPerCourse, boughtPlates(kEntreeBaseId));
        return;
    }
    if (SharedPreferences::NotAgain.setOnce()) {
        SharedPreferences::UnlockedTrays.set(SharedPreferences::UnlockedTrays.get());
        SharedPreferences::UnlockedStoves.set(SharedPreferences::UnlockedStoves.get());
    }
    unlockBoughtTrays();
}

void LockedPlates::onFrame() {
    if (rules_.countsTrays) {
        unlockBoughtTrays();
    }
}

void LockedPlates::unlockBoughtTrays() {
    // Any count other than 4 shows the first two trays, so 3 still shows two.
    unlock(0, SharedPreferences::UnlockedTrays.get() == kAllTrays ? kAllTrays : kFirstTrays);
}

void LockedPlates::unlock(int firstSlot, int count) {
    // Clipped so that a short slot list is not overrun: two entree plates start at slot 3 and end
    // before 5, or before 4 if there are just four slots.
    const int end = std::min(firstSlot + count, static_cast<int>(slots.size()));
    for (int index = firstSlot; index < end; ++index) {
        const Slot& slot = slots[index];
        // A slot without a cover is skipped too, not only one whose cover is hidden.
        if (rules_.needsShownCover && !(slot.lockedP && slot.lockedP->isSelfActive())) {
            continue;
        }
        setActiveIfAny(slot.lockedP, false);
        setActiveIfAny(slot.lockedCw, false);
        setActiveIfAny(slot.readyP, true);
    }
}

} // namespace zestivo
