/*
 * Writes a starting save straight into the stored preferences, without playing. The earlier levels
 * are won first, then upgrades are stored, and the balances are set last.
 */
#include "playtest/monkey/save_set_up.h"

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "playtest/player/saved_games.h"
#include "progression/boosters/booster_table.h"
#include "progression/upgrades/kitchen_items.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr int kMostCoins = 20'000;
constexpr int kMostGems = 300;
constexpr int kMostBoosters = 3;

int anyUpTo(int highest, std::mt19937_64& random) {
    return std::uniform_int_distribution(0, highest)(random);
}

void buySomeOf(int restaurant, std::mt19937_64& random) {
    for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
        // With a topLevel of 4, this draws 0 to 3 upgrades.
        for (int upgrades = anyUpTo(item.topLevel - 1, random); upgrades > 0; --upgrades) {
            // The state is looked up again for each upgrade, since the one before has changed it.
            storeUpgrade(restaurant, *itemStateOf(restaurant, item.id));
        }
    }
}

} // namespace

int storeSave(SaveKind kind, int restaurant, std::mt19937_64& random) {
    if (kind == SaveKind::FreshInstall) {
        return 0;
    }
    const RestaurantInfo& kitchen = restaurantInfo(restaurant);
    const int level = kind == SaveKind::Advanced ? anyUpTo(kitchen.levelCount - 1, random) : 0;
    skipStoryAndLessons();
    // With a firstLevel of 40 and level 3, the levels before 43 are won. The value returned stays
    // 3, counted within the kitchen.
    winLevelsBefore(kitchen.firstLevel + level);
    if (kind == SaveKind::Advanced) {
        buySomeOf(restaurant, random);
        // Set after the wins and upgrades, so the amounts drawn here are what remains.
        keys::coinsCount.set(anyUpTo(kMostCoins, random));
        keys::diamondsCount.set(anyUpTo(kMostGems, random));
        for (const Booster& booster : kBoosters) {
            booster.count.set(anyUpTo(kMostBoosters, random));
        }
    }
    return level;
}

} // namespace zestivo
