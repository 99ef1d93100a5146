/*
 * Tells whether a level introduces something new in its restaurant and whether that has been done,
 * and records it when it has. Each question goes through one lookup, which picks the restaurant's
 * table and finds the level's row. The rows only point at stored flags, so progress lives in the
 * preferences.
 */
#include "level/customers/introductions.h"

#include <algorithm>
#include <span>

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

struct Introduction {
    int level;
    const FlagKey& isDone;
    /// After this one the restaurant never holds a customer back again.
    bool isLast = false;
};

constexpr Introduction kBreakfastIntroductions[] = {
    {.level = GameData::unlockCookieD3AtLevel, .isDone = prefs::isFirstRes5D3TopingServed},
    {.level = GameData::unlockCookieD2AtLevel, .isDone = prefs::isFirstRes5D2TopingServed},
    {.level = GameData::unlockCookieD4AtLevel, .isDone = prefs::isFirstRes5D4TopingServed},
};

// Shared by every restaurant but the breakfast one, flags included: an introduction done in one of
// them is done in the others.
constexpr Introduction kOtherIntroductions[] = {
    {.level = GameData::unlockAppetizerAtLevel, .isDone = prefs::isFirstAppatizerServed},
    {.level = GameData::unlockMainDishDressing1AtLevel, .isDone = prefs::isFirstMD1TopingServed},
    {.level = GameData::unlockAppetizerDressingAtLevel, .isDone = prefs::isFirstAD1TopingServed},
    {.level = GameData::unlockMainDishDressing2AtLevel, .isDone = prefs::isFirstMD2TopingServed},
    {.level = GameData::unlockSideOrderAtLevel, .isDone = prefs::isFirstFirstSideOrderServed, .isLast = true},
};

const Introduction* introductionOf(int restaurant, int level) {
    // Once a restaurant is stopped, none of its levels counts as an introduction.
    if (prefs::isStopedForRes[restaurant].get()) {
        return nullptr;
    }
    using Table = std::span<const Introduction>;
    const Table table =
        restaurant == kBreakfastRestaurant ? Table(kBreakfastIntroductions) : Table(kOtherIntroductions);
    // If two rows had the same level, the upper one would win.
    const auto row = std::ranges::find(table, level, &Introduction::level);
    return row == table.end() ? nullptr : &*row;
}

} // namespace

bool isIntroduction(int restaurant, int level) {
    return introductionOf(restaurant, level) != nullptr;
}

bool isIntroduced(int restaurant, int level) {
    const Introduction* introduction = introductionOf(restaurant, level);
    // A level with nothing to introduce counts as introduced, so callers need not ask
    // isIntroduction() first.
    return !introduction || introduction->isDone.get();
}

void markIntroduced(int restaurant, int level) {
    const Introduction* introduction = introductionOf(restaurant, level);
    // Levels without an introduction pass through without effect. The last introduction also stops
    // the lookup for the whole restaurant.
    if (introduction && introduction->isDone.setOnce() && introduction->isLast) {
        prefs::isStopedForRes[restaurant].set(true);
    }
}

void ResetCustomersStopingPrefs() {
    // Clears only the shared flags. The breakfast flags and isStopedForRes keep their values, so a
    // stopped restaurant stays stopped.
    for (const Introduction& introduction : kOtherIntroductions) {
        introduction.isDone.set(false);
    }
}

} // namespace zestivo
