/*
 * Rewrites stored progress for testing: wipes it, adds currency or opens restaurants one press at
 * a time. UnlockRestaurantsNow uses xpCount as its position in kRestaurants, so a press completes
 * the entry before that position, plays the one at it and moves the count on. It then loads the
 * scene again, so that the scene starts from the new values.
 */
#include "frontend/developer/test_ui_script.h"

#include <cmath>

#include "data/shared_preferences.h"
#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "progression/keys/level_progress.h"
#include "progression/wallet/wallet.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr int kTestGems = 100;
constexpr int kTestCoins = 5000;
constexpr int kMostStars = 3;

void storeAsWon(const RestaurantInfo& restaurant, int level, int stars) {
    // Medals are indexed across all restaurants, stars within one. With a firstLevel of 40, level
    // 3 has medal 43.
    keys::isMedalCollected[restaurant.firstLevel + level].set(true);
    keys::restaurantAndLevels(restaurant.number, level).set(stars);
}

void winAllButLastLevel(const RestaurantInfo& restaurant) {
    const int lastLevel = restaurant.levelCount - 1;
    for (int level = 0; level < lastLevel; ++level) {
        storeAsWon(restaurant, level, randomInt(1, kMostStars + 1));
    }
    keys::restaurantAndLevels(restaurant.number, lastLevel).set(kOpenLevel);

    keys::SelectedRestaurant.set(restaurant.number);
    keys::latestUnlockedRestaurant.set(restaurant.number);
    for (const IntKey& count : {keys::totalLevelsWon, keys::HighestLevelUnlocked, keys::Medals}) {
        // With a firstLevel of 40 and 40 levels, each count becomes 79: the 40 earlier levels and
        // the 39 won here.
        count.set(restaurant.firstLevel + lastLevel);
    }
}

} // namespace

void TestUIScript::ResetGameData() {
    preferences::deleteAll();
}

void TestUIScript::AddTestGems() {
    wallet::earn(wallet::Currency::Gems, kTestGems);
}

void TestUIScript::AddTestCoins() {
    wallet::earn(wallet::Currency::Coins, kTestCoins);
}

void TestUIScript::UnlockRestaurantsNow() {
    keys::DirectToGamePlay.set(true);
    keys::isStoryFinished.set(true);
    keys::allLevelsOfRestaurantsInitiallyLocked.set(1);

    const int unlocked = keys::xpCount.get();
    // The indexing below relies on this check, as the count equals the table's size once all are
    // open.
    if (unlocked >= std::ssize(kRestaurants)) {
        return;
    }
    logError("counter value is : {}", unlocked);
    if (unlocked == 0) {
        lockAllLevelsButFirst();
    } else {
        const RestaurantInfo& previous = kRestaurants[unlocked - 1];
        logError("previous Restaurant is : {}", previous.number);
        storeAsWon(previous, previous.levelCount - 1, kMostStars);
    }
    winAllButLastLevel(kRestaurants[unlocked]);
    keys::xpCount.add(1);
    logError("Currently unlock res number is:- {}", kRestaurants[unlocked].number);
    loadScene(activeSceneName());
}

void TestUIScript::GetDebugValue() const {
    // A value of 2.5 logs 3 and then 2, and -2.5 logs -2 and then -3.
    logError("cell to int:{}", static_cast<int>(std::ceil(debValue)));
    logError("flore to int:{}", static_cast<int>(std::floor(debValue)));
}

} // namespace zestivo
