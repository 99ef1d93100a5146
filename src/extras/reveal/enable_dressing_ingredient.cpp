/*
 * Hides the stations that the selected level has not reached and, after a short delay, presents
 * the ones that are new with a burst. onFirstFrame() builds one list of newcomers from the unlock
 * tables and the scene's parts, hides what is too early and passes the list to CheckItems(), which
 * consults the saved key of each. An entry's position in an unlock table is also the column of its
 * saved key, so reordering the entries would mix up reveals already recorded.
 */
#include "extras/reveal/enable_dressing_ingredient.h"

#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "dishline/unlocking/reveal_burst.h"
#include "engine/motion/animator.h"

namespace zestivo {
namespace {

struct DressingUnlock {
    /// Its place in `dressings`.
    int index;
    // The first level that has the dressing: it is hidden below this number and may be revealed
    // from it on.
    int level;
    bool isDouble = false;
};

/// By the column of the key that records the reveal.
using DressingUnlocks = std::array<DressingUnlock, 3>;

constexpr DressingUnlocks kDishDressings{{
    {.index = 0, .level = GameData::unlockMainDishDressing1AtLevel},
    {.index = 1, .level = GameData::unlockMainDishDressing2AtLevel},
    {.index = 2, .level = GameData::unlockAppetizerDressingAtLevel},
}};

/// The toast is there from the start.
constexpr DressingUnlocks kBreakfastDressings{{
    {.index = 1, .level = GameData::unlockCookieD2AtLevel, .isDouble = true},
    {.index = 2, .level = GameData::unlockCookieD3AtLevel},
    {.index = 3, .level = GameData::unlockCookieD4AtLevel},
}};

constexpr float kRevealAfterSeconds = 2;
constexpr float kBurstDepth = -3;

} // namespace

void EnableDressingIngredient::onFirstFrame() {
    const int level = SharedPreferences::SelectedLevelOrg.get();
    std::vector<Newcomer> newcomers = listNewcomers();
    for (const Newcomer& newcomer : newcomers) {
        for (const Handle<Object>& station : newcomer.stations) {
            // This step only hides. A station whose level is reached keeps the state the scene
            // gave it until CheckItems() runs.
            if (level < newcomer.unlockLevel) {
                station->setActive(false);
            }
        }
    }
    // The routine goes on after this function has returned, so it takes the list over instead of
    // referring to it.
    start(CheckItems(std::move(newcomers), level));
}

std::vector<EnableDressingIngredient::Newcomer> EnableDressingIngredient::listNewcomers() const {
    const int restaurant = SharedPreferences::SelectedRestaurant.get();
    const bool isBreakfast = restaurant == kBreakfastRestaurant;
    const DressingUnlocks& unlocks = isBreakfast ? kBreakfastDressings : kDishDressings;

    std::vector<Newcomer> newcomers;
    for (int column = 0; column < std::ssize(unlocks); ++column) {
        // A scene may have fewer dressings than the table. With two of them a dish kitchen keeps
        // indexes 0 and 1 and skips 2, and the columns of the kept ones do not change.
        if (const DressingUnlock& unlock = unlocks[column]; unlock.index < std::ssize(dressings)) {
            newcomers.push_back(
                {.stations = {dressings[unlock.index]},
                 .unlockLevel = unlock.level,
                 .wasRevealed = SharedPreferences::EnabledItemsOnRestaurant(restaurant, column),
                 .isDouble = unlock.isDouble});
        }
    }
    if (isBreakfast) {
        return newcomers;
    }
    // All the ingredients form one newcomer with one key, so they are revealed together.
    newcomers.push_back({.stations = ingridents,
                         .unlockLevel = GameData::unlockAppetizerAtLevel,
                         .wasRevealed = SharedPreferences::EnabledIngrediantsOnRestaurant[restaurant]});
    if (sideOrder) {
        newcomers.push_back({.stations = {sideOrder},
                             .unlockLevel = GameData::unlockSideOrderAtLevel,
                             .wasRevealed = SharedPreferences::EnabledSideOrdersOnRestaurant[restaurant],
                             .burstOffset = offsetposition});
    }
    return newcomers;
}

Routine EnableDressingIngredient::CheckItems(std::vector<Newcomer> newcomers, int level) {
    co_await waitSeconds(kRevealAfterSeconds);
    for (const Newcomer& newcomer : newcomers) {
        // The level is tested first, so a station that is too early does not use up its one
        // reveal. The answer is taken once per newcomer, outside the inner loop, or only the first
        // of several stations would count as new.
        const bool isNew = level >= newcomer.unlockLevel && newcomer.wasRevealed.setOnce();
        for (const Handle<Object>& station : newcomer.stations) {
            if (const Handle<Animator> animator = station->get<Animator>()) {
                // Stations that are not new get their animator switched off, so only a newcomer
                // plays it.
                animator->setEnabled(isNew);
            }
            if (isNew) {
                // This is the same level that was used for hiding, so no station hidden for its
                // level comes back here.
                station->setActive(true);
                // Only x and y are taken from the station; the depth is the same for every burst.
                const Vec2 burstAt = station->position() + newcomer.burstOffset;
                start(ShowParticles(mParticles, {burstAt, kBurstDepth}, newcomer.isDouble));
            }
        }
    }
}

} // namespace zestivo
