#include <fmt/core.h>

#include "data/shared_preferences.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"
#include "playtest/shots/tour.h"
#include "playtest/sight.h"
#include "progression/time/game_time_manager.h"
#include "scenes/kitchens/kitchen_layout.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr Vec2 kFrontRestaurant{667, 400};
/// In the second restaurant, with one booster of the three unlocked.
constexpr int kEarlyLevel = 17;

void storePlayerAt(int globalLevel) {
    skipStoryAndLessons();
    winLevelsBefore(globalLevel);
}

void tourStart(Tour& tour) {
    skipStoryAndLessons();
    tour.takeSettled("loading");
    tour.waitFor("PlayBtnHolder/PlayBtn");
    tour.takeSettled("splash");
    keys::ShowPolicyPopup.set(true);
    tour.pressWhenReady("PlayBtnHolder/PlayBtn");
    tour.waitFor("PrivacyPolicyPopup");
    tour.stepSeconds(2);
    tour.takeSettled("privacy");
}

void tourWorld(Tour& tour) {
    storePlayerAt(kGlobalLevels - 1);
    goToWorld(tour);
    for (auto restaurant = kRestaurants.rbegin(); restaurant != kRestaurants.rend(); ++restaurant) {
        tour.takeSettled(kitchenLayoutOf(restaurant->number).sheet);
        if (restaurant->firstLevel > 0) {
            tour.press("Arrows/LeftBtn");
        }
    }
}

void tourMenu(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    keys::totalCustomersServed.set(140);
    keys::totalDrinksSold.set(60);
    goToWorld(tour);
    tour.open("TopBar/Hearts", "full-lives");
    tour.leaveBy("FullLifesPopup/Bg/OkBTN");
    tour.open("ProfileBtn", "profile");
    tour.open("LoginLogout", "sign-in");
    tour.open("Dialog/Bg/SignIn", "signed-in");
    goToWorld(tour);
    tour.open("Settings/Gear", "unfolded");
    tour.open("Settings/Achievements", "achievements");
}

void tourDailyReward(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    tour.pressWhenReady("Settings/Gear");
    tour.open("Settings/DailyReward", "waiting");
    tour.open("DailyRewardPopup/Bg/Claim", "claimed");
}

void tourWrongDate(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    GameTimeManager::isTimeOk = false;
    keys::CanReciveDailyReward.set(false);
    tour.pressWhenReady("Settings/Gear");
    tour.open("Settings/DailyReward", "daily-reward");
    tour.open("Bg/Warning", "explained");
}

void tourLevelChoice(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    keys::restaurantAndLevels(kFishRestaurant, 2).set(1);
    keys::restaurantAndLevels(kFishRestaurant, 4).set(2);
    keys::b_BurnProofPans.set(2);
    goToWorld(tour);
    tour.tap(kFrontRestaurant);
    tour.takeSettled("list");
    tour.open("LevelsLine/7", "popup");
    tour.pressWhenReady("LevelSelectPopup/Bg/PlayBtn");
    tour.stepSeconds(0.4);
    tour.take("loading");
}

void tourKeys(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    tour.open("Arrows/RightBtn", "locked-restaurant");
    tour.tap(kFrontRestaurant);
    tour.takeSettled("needed");
}

void tourMissingKey(Tour& tour) {
    storePlayerAt(10);
    keys::latestUnlockedRestaurant.set(kBreakfastRestaurant);
    keys::restaurantAndLevels(kFishRestaurant, 0).set(-1);
    keys::restaurantAndLevels(kBreakfastRestaurant, 6).set(1);
    keys::isMedalCollected[6].set(false);
    keys::Medals.add(-1);
    goToWorld(tour);
    tour.open("KeyBar", "offer");
    tour.open("MadelInfoPopup/Bg/BuyBtn", "too-few-gems");
    tour.leaveBy("DiamondStore/Bg/OkBtn");
    keys::diamondsCount.set(10);
    tour.open("MadelInfoPopup/Bg/BuyBtn", "bought");
}

void tourStore(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    tour.leaveBy("StoreBtn");
    tour.open("CoinsTab", "coins");
    tour.open("GemsTab", "gems");
    tour.open("BoostersTab", "boosters");
    tour.open("Info", "booster-info");
    tour.leaveBy("Bg/OkBtn");
    tour.open("B2/Buy", "too-few-gems");
    tour.open("NotEnoughGems/Bg/Watch", "video");
}

void tourUpgrades(Tour& tour) {
    storePlayerAt(kGlobalLevels - 1);
    keys::coinsCount.set(12'500);
    for (const RestaurantInfo& restaurant : kRestaurants) {
        goToLevelPopup(tour, restaurant.number, restaurant.levelCount - 1);
        tour.take(fmt::format("{}-level", kitchenLayoutOf(restaurant.number).sheet));
        tour.open("LevelSelectPopup/Bg/UpgradeBtn", kitchenLayoutOf(restaurant.number).sheet);
    }
    keys::coinsCount.set(0);
    tour.open("Item2", "chosen");
    tour.open("Details/UpgradeBtn", "too-few-coins");
}

void tourEnding(Tour& tour) {
    storePlayerAt(kGlobalLevels);
    keys::HasGameEnded.set(true);
    keys::NewResUnlockedAlready.set(false);
    tour.pressWhenReady("PlayBtnHolder/PlayBtn");
    tour.waitFor("CongratulationsPopup");
    tour.stepSeconds(2);
    tour.takeSettled("congratulations");
}

} // namespace

std::vector<TourPlan> worldTours() {
    return {
        {"start", tourStart},
        {"world", tourWorld},
        {"menu", tourMenu},
        {"daily", tourDailyReward},
        {"wrong-date", tourWrongDate},
        {"levels", tourLevelChoice},
        {"keys", tourKeys},
        {"missing-key", tourMissingKey},
        {"store", tourStore},
        {"upgrades", tourUpgrades},
        {"ending", tourEnding},
    };
}

} // namespace zestivo
