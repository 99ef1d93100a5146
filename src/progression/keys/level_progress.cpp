/*
 * Reads and writes level statuses and keys directly in the saved state, and holds nothing itself.
 * Statuses are ordered, from locked at -1 through open at 0 to the stars of a won level, so one
 * comparison with kOpenLevel picks out the won ones.
 */
#include "progression/keys/level_progress.h"

#include <fmt/core.h>

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestivo {

namespace keys = SharedPreferences;

void lockLevelsOnFirstRun() {
    if (keys::allLevelsOfRestaurantsInitiallyLocked.get() != 0) {
        return;
    }
    keys::allLevelsOfRestaurantsInitiallyLocked.set(1);
    lockAllLevelsButFirst();
}

void lockAllLevelsButFirst() {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        // Runs to the common maximum and not to levelCountOf, so a shorter restaurant's surplus
        // entries are locked too.
        for (int level = 0; level < kMostLevelsInRestaurant; ++level) {
            keys::restaurantAndLevels(restaurant.number, level).set(kLockedLevel);
        }
    }
    // Must follow the loop, which would otherwise lock this level again.
    keys::restaurantAndLevels(GameData::FirstRestaurantNumber, 0).set(kOpenLevel);
}

int keysRequiredAfter(int restaurant) {
    return GameData::MedalsRequireByRestaturants[unlockIndexOf(restaurant)];
}

std::string keyTally(int restaurant) {
    return fmt::format("{}/{}", keys::Medals.get(), keysRequiredAfter(restaurant));
}

bool hasKey(int restaurant, int level) {
    return keys::isMedalCollected[globalLevelOf(restaurant, level)].get();
}

std::vector<int> levelsMissingTheirKey(int restaurant) {
    std::vector<int> levels;
    for (int level = 0; level < levelCountOf(restaurant); ++level) {
        // A level with 2 stars and no key is listed; one that is open at 0 or locked at -1 is not,
        // as it has yet to be won.
        if (keys::restaurantAndLevels(restaurant, level).get() > kOpenLevel && !hasKey(restaurant, level)) {
            levels.push_back(level);
        }
    }
    return levels;
}

} // namespace zestivo
