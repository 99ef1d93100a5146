#include <fstream>

#include "engine/system/preferences.h"
#include "playtest/temporary_folder.h"
#include "progression/time/game_time_manager.h"
#include "support/config_server.h"
#include "support/scenario.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

bool isPlayOffered() {
    return static_cast<bool>(findByPath("PlayBtnHolder/PlayBtn"));
}

class StartUp : public Scenario {
protected:
    StartUp() { skipStoryAndLessons(); }
};

TEST_F(StartUp, OffersPlayWithinThreeSecondsAndLeadsToTheWorldAndHomeAgain) {
    stepSeconds(1);
    EXPECT_FALSE(isPlayOffered());
    ASSERT_TRUE(stepUntil(isPlayOffered, 2));

    goToWorldScreen(*this);
    EXPECT_FALSE(findByPath("Splash_MainMenu"));
    EXPECT_TRUE(speaker().isLooping("music/world"));

    press("Settings/Gear");
    pressWhenReady("Settings/Home");
    ASSERT_TRUE(stepUntil([] { return !findByPath("WorldScreen"); }, 3));
    goToWorldScreen(*this);
}

TEST_F(StartUp, TheFirstVisitToTheWorldLocksAllButTheFirstLevel) {
    keys::allLevelsOfRestaurantsInitiallyLocked.set(0);
    keys::restaurantAndLevels(kFishRestaurant, 0).set(kOpenLevel);
    goToWorldScreen(*this);

    EXPECT_EQ(preferences::getInt("r5l0", 9), kOpenLevel);
    EXPECT_EQ(preferences::getInt("r5l10"), kLockedLevel);
    EXPECT_EQ(preferences::getInt("r2l0"), kLockedLevel);
    EXPECT_EQ(preferences::kindOf("r1l0"), preferences::Kind::Missing);
}

TEST_F(StartUp, OpensTheLastRestaurantsFirstLevelOnlyWhenItIsLocked) {
    const IntKey firstLevel = keys::restaurantAndLevels(kIndianRestaurant, 0);
    for (const int status : {kLockedLevel, 2}) {
        keys::restaurantAndLevels(kBurgerRestaurant, 19).set(1);
        keys::NewResUnlockedAlready.set(true);
        firstLevel.set(status);
        ASSERT_TRUE(stepUntil(isPlayOffered));

        EXPECT_EQ(firstLevel.get(), std::max(status, kOpenLevel));
        EXPECT_EQ(static_cast<bool>(findByPath("NewRestaurantPopup")), status == kLockedLevel);
        EXPECT_TRUE(keys::NewResUnlockedAlready.isStoredFalse());
        restart();
    }
}

TEST_F(StartUp, ReadsStoredNonsenseAsDefaults) {
    preferences::setInt("latestUnlockedRestaurant", 7);
    preferences::setInt("SelectedLevelOrg", 400);
    preferences::setText("Medals", "many");
    preferences::setInt("r5l0", 99);

    goToWorldScreen(*this);
    EXPECT_EQ(shownText(*findByPath("KeyBar/Text")), "0/10");
    tap(kFrontRestaurant);
    stepSeconds(0.5);
    EXPECT_TRUE(isTextShown("Breakfast Diner"));
}

TEST(TimeCheck, GrantsTheDayOnlyOnTheServersDateAndWarnsOnlyOfAnother) {
    struct Case {
        const char* what;
        ConfigServer::Page answer;
        bool isServerUp = true;
        bool isTimeOk;
        bool grantsReward;
    };
    // The device's date is 2 June 2025.
    const Case cases[]{
        {.what = "the right date",
         .answer = {.date = "Mon, 02 Jun 2025 23:10:00 GMT"},
         .isTimeOk = true,
         .grantsReward = true},
        {.what = "a wrong date",
         .answer = {.date = "Sun, 01 Jun 2025 12:00:00 GMT"},
         .isTimeOk = false,
         .grantsReward = false},
        {.what = "no date", .answer = {.date = "soon"}, .isTimeOk = false, .grantsReward = false},
        {.what = "no answer", .isServerUp = false, .isTimeOk = true, .grantsReward = false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        std::optional<ConfigServer> server(std::in_place);
        server->serve("time", each.answer);
        const TemporaryFolder folder;
        const std::string settingsFile = folder.path() / "settings.json";
        std::ofstream(settingsFile) << R"({"timeServerUrl": ")" << server->addressOf("time") << R"("})";
        if (!each.isServerUp) {
            server.reset();
        }

        GameRun game({.settingsFile = settingsFile});
        skipStoryAndLessons();
        ASSERT_TRUE(game.stepUntil(isPlayOffered));

        EXPECT_EQ(*GameTimeManager::isTimeOk, each.isTimeOk);
        EXPECT_EQ(keys::CanReciveDailyReward.get(), each.grantsReward);
    }
}

} // namespace
} // namespace zestivo
