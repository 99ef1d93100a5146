/*
 * Holds the tours of the start, the world map, its popups, the store and the upgrades. A tour
 * first stores the saved state that its screens need, then drives the game to them by button paths
 * and takes pictures on the way. The order matters within a tour: state is stored before the
 * screen that is to show it is opened, and a popup is closed before what lies under it is pressed
 * again. worldTours() lists them by name.
 */
#include <fmt/core.h>

#include "data/settings.h"
#include "data/shared_preferences.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"
#include "playtest/shots/tour.h"
#include "playtest/sight.h"
#include "progression/boosters/booster_table.h"
#include "progression/time/game_time_manager.h"
#include "progression/upgrades/kitchen_items.h"
#include "progression/upgrades/recommendation.h"
#include "scenes/kitchens/kitchen_layout.h"
#include "services/outside/outside.h"
#include "services/outside/video_services.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr Vec2 kFrontRestaurant{667, 400};
constexpr Vec2 kMiddleOfAList{667, 400};
/// Wheel notches from one view of the achievements to the next.
constexpr float kNotchesAPage = -3;
// The first page is taken as the list opens, so 12 pages need 11 turns of the wheel, or 33 notches
// in all.
constexpr int kAchievementPages = 12;
/// In the second restaurant, with one booster of the three unlocked.
constexpr int kEarlyLevel = 17;

// Global levels count from 0, so kGlobalLevels - 1 leaves the last level to be won and
// kGlobalLevels leaves none. Single values that a tour wants different are set after this call, so
// that they have the last word.
void storePlayerAt(int globalLevel) {
    skipStoryAndLessons();
    winLevelsBefore(globalLevel);
}

void tourStart(Tour& tour) {
    skipStoryAndLessons();
    tour.takeSettled("loading");
    tour.waitFor("PlayBtnHolder/PlayBtn");
    tour.takeSettled("splash");
    // Has to be set before Play is pressed, since the popup is expected in answer to that press.
    keys::ShowPolicyPopup.set(true);
    tour.pressWhenReady("PlayBtnHolder/PlayBtn");
    tour.waitFor("PrivacyPolicyPopup");
    tour.stepSeconds(2);
    tour.takeSettled("privacy");
}

void tourWorld(Tour& tour) {
    storePlayerAt(kGlobalLevels - 1);
    goToWorld(tour);
    // Goes from the last restaurant to the first, pressing the left arrow in between. The pictures
    // are named by this loop and not by what is on screen, so the names fit only if the world
    // opens at the last restaurant, which is why the player is stored at the last level.
    for (auto restaurant = kRestaurants.rbegin(); restaurant != kRestaurants.rend(); ++restaurant) {
        tour.takeSettled(kitchenLayoutOf(restaurant->number).sheet);
        // The restaurant whose levels start at 0 is the leftmost, with nothing further to go to.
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
    // The gear unfolds the row that holds the daily reward button, so it comes first. It is
    // pressed without a picture, as the "menu" tour takes one of the unfolded row.
    tour.pressWhenReady("Settings/Gear");
    tour.open("Settings/DailyReward", "waiting");
    tour.open("DailyRewardPopup/Bg/Claim", "claimed");
}

void tourWrongDate(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    // Both are set before the daily reward is opened: the clock counts as wrong, and no reward can
    // be received.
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
    tour.open("Booster01", "booster-chosen");
    tour.pressWhenReady("LevelSelectPopup/Bg/PlayBtn");
    // A third of the usual settling time, followed by take() and not takeSettled(): the loading
    // screen is passing, and waiting for rest could miss it.
    tour.stepSeconds(0.4);
    tour.take("loading");
}

void tourKeys(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    // The player stands in the second restaurant, so one step to the right shows one that is still
    // locked. Tapping it then brings up what it needs.
    tour.open("Arrows/RightBtn", "locked-restaurant");
    tour.tap(kFrontRestaurant);
    tour.takeSettled("needed");
}

void tourMissingKey(Tour& tour) {
    storePlayerAt(10);
    // Puts the player back in the breakfast restaurant with one medal short. The medal's own flag
    // and the total are changed together, so that the two still agree.
    keys::latestUnlockedRestaurant.set(kBreakfastRestaurant);
    keys::restaurantAndLevels(kFishRestaurant, 0).set(-1);
    keys::restaurantAndLevels(kBreakfastRestaurant, 6).set(1);
    keys::isMedalCollected[6].set(false);
    keys::Medals.add(-1);
    goToWorld(tour);
    tour.open("KeyBar", "offer");
    tour.open("MadelInfoPopup/Bg/BuyBtn", "too-few-gems");
    tour.leaveBy("DiamondStore/Bg/OkBtn");
    // The same button is pressed a second time, now with gems to pay. The offer has stayed open
    // under the store, so closing the store is enough to reach it again.
    keys::diamondsCount.set(10);
    tour.open("MadelInfoPopup/Bg/BuyBtn", "bought");
}

void tourStore(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    // Used here only to press and settle: the store's first view needs no picture, because the
    // tabs are taken one by one below.
    tour.leaveBy("StoreBtn");
    tour.open("CoinsTab", "coins");
    tour.open("GemsTab", "gems");
    tour.open("BoostersTab", "boosters");
    for (const Booster& booster : kBoosters) {
        tour.open(fmt::format("{}/Info", booster.storeButton), fmt::format("{}-info", booster.storeButton));
        // The panel has to be closed before the next booster's Info button can be pressed.
        tour.leaveBy("BoostersInfoPanel/Bg/OkBtn");
    }
    tour.open("B2/Buy", "too-few-gems");
    tour.open("NotEnoughGems/Bg/Watch", "video");
}

void tourUpgrades(Tour& tour) {
    storePlayerAt(kGlobalLevels - 1);
    keys::coinsCount.set(12'500);
    for (const RestaurantInfo& restaurant : kRestaurants) {
        // Levels count from 0 within a restaurant, so levelCount - 1 opens the popup of its last
        // one.
        goToLevelPopup(tour, restaurant.number, restaurant.levelCount - 1);
        tour.take(fmt::format("{}-level", kitchenLayoutOf(restaurant.number).sheet));
        tour.open("LevelSelectPopup/Bg/UpgradeBtn", kitchenLayoutOf(restaurant.number).sheet);
    }
    // The panel of the last kitchen in the loop is still open. Emptying the purse only now lets
    // the kitchens be shown with coins, and the purchase below fail for want of them.
    keys::coinsCount.set(0);
    tour.open("Item2", "chosen");
    tour.open("Details/UpgradeBtn", "too-few-coins");
}

/// Every item of every kitchen at each of its levels.
void tourUpgradeLevels(Tour& tour) {
    storePlayerAt(kGlobalLevels - 1);
    keys::coinsCount.set(12'500);
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const std::string sheet = kitchenLayoutOf(restaurant.number).sheet;
        goToLevelPopup(tour, restaurant.number, restaurant.levelCount - 1);
        // Starts at 2 because the "upgrades" tour already shows the kitchens before any upgrade.
        // Each round stores an upgrade for the items that are not yet at their top, then takes the
        // whole panel, so an item with fewer levels simply stays as it is in the later pictures.
        // The state is read afresh each time, since storing changes it; the loop ends only because
        // those upgrades bring the kitchen to its top.
        for (int level = 2; !isFullyUpgraded(kitchenStateOf(restaurant.number)); ++level) {
            for (const ItemState& state : kitchenStateOf(restaurant.number)) {
                if (!state.isAtTop()) {
                    storeUpgrade(restaurant.number, state);
                }
            }
            tour.open("LevelSelectPopup/Bg/UpgradeBtn", fmt::format("{}-{}", sheet, level));
            // Back to the level popup, where the next round finds the upgrade button again.
            tour.leaveBy("KitchenUpgrades/Bg/Continue");
        }
    }
}

/// The list scrolled from its top to its end.
void tourAchievements(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    keys::totalCustomersServed.set(140);
    keys::totalDishesSold.set(520);
    keys::totalTipEarned.set(260);
    keys::totalLossCustomer.set(12);
    keys::A_10Dishes.set("received");
    goToWorld(tour);
    tour.pressWhenReady("Settings/Gear");
    tour.open("Settings/Achievements", "1");
    // The wheel turns what lies under the pointer, so the pointer has to be over the list first.
    tour.move(kMiddleOfAList);
    for (int page = 2; page <= kAchievementPages; ++page) {
        tour.wheel(kNotchesAPage);
        tour.takeSettled(std::to_string(page));
    }
}

/// Ad services that never have a video to show.
struct NoVideoAnywhere final : EngineAdService, AdNetwork {
    // Supported and started, so that the game gets as far as asking for a video and is refused
    // there, and not earlier for want of a service.
    bool isSupported() const override { return true; }
    bool isStarted() const override { return true; }
    void start(const std::string&, bool) override {}
    bool hasVideo(std::string_view) const override { return false; }
    void show(std::string_view, std::function<void(VideoResult)> onEnd) override {
        // Answers at once with a failure, so that a caller waiting for the end of the video is not
        // left hanging.
        onEnd(VideoResult::Failed);
    }
    void start(const std::string&) override {}
    void reportTo(Listener) override {}
    bool hasVideo() const override { return false; }
    void loadVideo() override {}
    void showVideo() override {}
};

void tourNoVideo(Tour& tour) {
    storePlayerAt(kEarlyLevel);
    goToWorld(tour);
    // One object stands in for both services, so neither can offer a video when the other has
    // none. It is put in place before the store is opened.
    const auto nowhere = std::make_shared<NoVideoAnywhere>();
    outside().engineAds = nowhere;
    outside().adNetwork = nowhere;
    tour.leaveBy("StoreBtn");
    tour.leaveBy("CoinsTab");
    tour.open("Coins/Watch", "popup");
}

/// With the addresses set, the profile shares the store page and the consent links to the policy.
void tourAddresses(Tour& tour) {
    Settings addresses;
    addresses.storeHost = "store.example";
    addresses.policyUrl = "https://zestivo.example/privacy";
    // Comes before the first step of the game, so that no screen is built with the earlier
    // settings.
    useSettings(addresses);
    skipStoryAndLessons();
    tour.waitFor("PlayBtnHolder/PlayBtn");
    keys::ShowPolicyPopup.set(true);
    tour.pressWhenReady("PlayBtnHolder/PlayBtn");
    tour.waitFor("PrivacyPolicyPopup");
    tour.takeSettled("privacy");
    tour.leaveBy("PrivacyPolicyPopup/Bg/Ok");
    tour.open("ProfileBtn", "profile");
    tour.open("ProfilePopup/Bg/Share", "shared");
}

void tourEnding(Tour& tour) {
    storePlayerAt(kGlobalLevels);
    keys::HasGameEnded.set(true);
    keys::NewResUnlockedAlready.set(false);
    // Presses Play itself and does not use goToWorld(), because the popup is expected on the way
    // in and is what this tour is after.
    tour.pressWhenReady("PlayBtnHolder/PlayBtn");
    tour.waitFor("CongratulationsPopup");
    tour.stepSeconds(2);
    tour.takeSettled("congratulations");
}

} // namespace

// The names serve as values for --only and as the beginnings of the file names, so they have to
// differ from each other and from those of levelTours(). The tours run in this order.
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
        {"upgrade-levels", tourUpgradeLevels},
        {"achievements", tourAchievements},
        {"no-video", tourNoVideo},
        {"addresses", tourAddresses},
        {"ending", tourEnding},
    };
}

} // namespace zestivo
