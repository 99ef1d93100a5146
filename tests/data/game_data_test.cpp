/*
 * Checks how the game's tables are filled from level records and saved preferences, and how the
 * app's configuration is set when the start scene is built. A test first puts records or
 * preferences in place, then calls one of the `Init` functions or builds a scene, and reads the
 * result from static members. Those tables are shared, so the order of calls within a test counts.
 */
#include "data/game_data.h"

#include "data/level_data.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "data/start_up.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using GameTables = EngineTest;
using AppConfiguration = EngineTest;

/// One level, whose replay values all differ from those of its first play.
PlistDataVariables smallRecord() {
    // The kitchen prices equal their positions, 1 to 12, so an expected price tells which entry it
    // was read from.
    return {
        .plistTargets = {"coins1"},
        .plistTargets2 = {"likes1"},
        .plistTargetAmount = {{50}},
        .plistTargetAmount2 = {{3}},
        .plistStarsRequire = {1},
        .plistStarsRequire2 = {2},
        .plistStarScore = {{50, 60, 70}},
        .plistStarScore2 = {{3, 4, 5}},
        .kitchen = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    };
}

TEST_F(GameTables, TakeUpgradesOffTheCookingTimes) {
    CookingTimeUpgrade(kBistroRestaurant, kDishTimeColumn).set(4);
    CookingTimeUpgrade(kBistroRestaurant, kSideOrderTimeColumn).set(2);
    CookingTimeUpgrade(kBistroRestaurant, kDrinkTimeColumn).set(1);
    CookingTimeUpgrade(kBreakfastRestaurant, kSideOrderTimeColumn).set(1);
    GameData::InitCookingTimers();
    // The whole tables are compared, so an upgrade that reached the wrong restaurant or the wrong
    // column would show as well.
    EXPECT_EQ(*GameData::DishCookingTime, (GameData::Times{8, 7, 8, 7, 4, 4, 8, 8, 8}));
    EXPECT_EQ(*GameData::SideOrderCookingTime, (GameData::Times{8, 8, 7, 8, 4, 0, 8, 6, 7}));
    EXPECT_EQ(*GameData::DrinkPrepTime, (GameData::Times{5, 5, 5, 5, 5, 5, 5, 5, 6}));
}

TEST_F(GameTables, TakeTheReplayStarsOnceTheLevelIsWon) {
    acceptLevelData(kFishRestaurant, smallRecord());
    SelectedRestaurant.set(kFishRestaurant);
    GameData::InitLevelTables();
    EXPECT_EQ(GameData::StarsScore[0], (std::vector{50, 60, 70}));
    EXPECT_EQ(GameData::RequiredStarsForMedal[0], 1);

    // A saved count of 1 marks the first level as won, and the same call then picks the replay's
    // stars.
    restaurantAndLevels(kFishRestaurant, 0).set(1);
    GameData::InitLevelTables();
    EXPECT_EQ(GameData::StarsScore[0], (std::vector{3, 4, 5}));
    EXPECT_EQ(GameData::RequiredStarsForMedal[0], 2);
    // Only the stars switch. Both sets of targets stay side by side, the first play's 50 and the
    // replay's 3.
    EXPECT_EQ(GameData::TargetType[0] + GameData::TargetType2[0], "coins1likes1");
    EXPECT_EQ(GameData::TargetAmount[0][0], 50);
    EXPECT_EQ(GameData::TargetAmount2[0][0], 3);
    EXPECT_TRUE(GameData::StarsScoreRes05[0].empty());
}

TEST_F(GameTables, SpreadTheKitchenPricesOverTheItems) {
    acceptLevelData(kFishRestaurant, smallRecord());
    acceptLevelData(kBreakfastRestaurant, smallRecord());
    // Both kitchens write to the same tables, so the order matters. The fish restaurant leaves 1,
    // 3, 5, 7, 9 and 2, 4, 6, 8, 10 in the first five items. The breakfast kitchen then puts its
    // entries 3 and 4 in the sixth, while 1 and 2 are the prices of the cookie stove and tray.
    for (const int restaurant : {kFishRestaurant, kBreakfastRestaurant}) {
        SelectedRestaurant.set(restaurant);
        GameData::InitCoinsForKitchenUpgrade();
    }
    // Of the six items, the breakfast kitchen has only the last: the drinks.
    EXPECT_EQ(*GameData::CoinsRequiredForKitchenUpgrade1, (std::array{1, 3, 5, 7, 9, 3}));
    EXPECT_EQ(*GameData::CoinsRequiredForKitchenUpgrade2, (std::array{2, 4, 6, 8, 10, 4}));
    EXPECT_EQ(*GameData::CoinsRequiredForCookieStoveUpgrade, 1);
    EXPECT_EQ(*GameData::CoinsRequiredForCookieTrayUpgrade, 2);
}

TEST_F(GameTables, AreFilledWhenTheSplashSaysThatLoadingHasFinished) {
    build("Start", [](Object& root) { addGameData(root); });
    step(2);
    ASSERT_TRUE(isLevelDataReady());
    // The records are ready by now, but the tables stay empty until `FinishedLoading` is set and
    // another step has run.
    EXPECT_EQ(GameData::TargetType[0], "");

    GameData::FinishedLoading = true;
    step();
    EXPECT_EQ(GameData::TargetType[0], "coins1");
    EXPECT_EQ(GameData::StarsScoreRes05->size(), 10U);
}

TEST_F(AppConfiguration, StartsTheAdNetworkOnceWithTheKeyOfTheLastRun) {
    AppLovin_ID.set("downloaded earlier");
    GameTitle.set("an old title");
    packageURL.set("an old page");
    std::vector<std::string> keys;
    const auto visitStartScene = [&](Object& root) {
        addGameData(root, [&](const std::string& key) { keys.push_back(key); });
    };
    // The first visit is gone before the second begins, so whatever prevents a second start has to
    // outlast the scene.
    build("First visit", visitStartScene)->destroyNow();
    build("Second visit", visitStartScene);
    EXPECT_EQ(keys, std::vector<std::string>{"downloaded earlier"});
    EXPECT_EQ(GameDataUniversalPlugin::Instance->engineAdID, settings().engineAdId);
    // The saved title and page give way to the current ones, unlike the saved ad key, which was
    // used as it stood.
    EXPECT_EQ(GameTitle.get(), "Zestivo");
    EXPECT_EQ(packageURL.get(), settings().storePageUrl());
}

TEST_F(AppConfiguration, CountsTheFirstFourQuits) {
    // The fifth quit leaves the count at 4. It is read after the restart, so it must have been
    // saved.
    for (const int expected : {1, 2, 3, 4, 4}) {
        build("Start", [](Object& root) { root.add<GameDataUniversalPlugin>(); });
        engine->quit();
        restart();
        EXPECT_EQ(PlayCount.get(), expected);
    }
}

} // namespace
} // namespace zestivo
