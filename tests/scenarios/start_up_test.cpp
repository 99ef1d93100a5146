/*
 * Follows the game from launch to the world screen: when Play is offered, how stored level states
 * are set up or put right, how long the loading bar lasts and what the server's date decides. The
 * StartUp scenarios write stored values first and then let the start-up or the world screen read
 * them. The last two tests need a server address in the settings before launch, so they write a
 * settings file that points at a local server and start their own GameRun with it.
 */
#include <fstream>
#include <optional>
#include <string>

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
    // Absent after one second and present within two more makes the three seconds of the name.
    ASSERT_TRUE(stepUntil(isPlayOffered, 2));

    goToWorldScreen(*this);
    EXPECT_FALSE(findByPath("Splash_MainMenu"));
    EXPECT_TRUE(speaker().isLooping("music/world"));

    press("Settings/Gear");
    pressWhenReady("Settings/Home");
    ASSERT_TRUE(stepUntil([] { return !findByPath("WorldScreen"); }, 3));
    // Reaching the world a second time shows that Play works again after going home.
    goToWorldScreen(*this);
}

TEST_F(StartUp, TheFirstVisitToTheWorldLocksAllButTheFirstLevel) {
    keys::allLevelsOfRestaurantsInitiallyLocked.set(0);
    // This level is open beforehand, and the first visit must lock it again: "r2l0" is checked
    // below.
    keys::restaurantAndLevels(kFishRestaurant, 0).set(kOpenLevel);
    goToWorldScreen(*this);

    // The default of 9 keeps a missing key from passing for an open level.
    EXPECT_EQ(preferences::getInt("r5l0", 9), kOpenLevel);
    EXPECT_EQ(preferences::getInt("r5l10"), kLockedLevel);
    EXPECT_EQ(preferences::getInt("r2l0"), kLockedLevel);
    EXPECT_EQ(preferences::kindOf("r1l0"), preferences::Kind::Missing);
}

TEST_F(StartUp, OpensTheLastRestaurantsFirstLevelOnlyWhenItIsLocked) {
    const IntKey firstLevel = keys::restaurantAndLevels(kIndianRestaurant, 0);
    // A locked level is raised to open and announced by the popup, while a stored 2 stays 2
    // without one.
    for (const int status : {kLockedLevel, 2}) {
        keys::restaurantAndLevels(kBurgerRestaurant, 19).set(1);
        // The start-up sets this flag back to false, so it is stored anew in each round, before
        // Play is awaited. The restart at the end gives the next round a start-up of its own.
        keys::NewResUnlockedAlready.set(true);
        firstLevel.set(status);
        ASSERT_TRUE(stepUntil(isPlayOffered));

        EXPECT_EQ(firstLevel.get(), std::max(status, kOpenLevel));
        EXPECT_EQ(static_cast<bool>(findByPath("NewRestaurantPopup")), status == kLockedLevel);
        EXPECT_TRUE(keys::NewResUnlockedAlready.isStoredFalse());
        restart();
    }
}

TEST_F(StartUp, TheLoadingScreenLetsTheKitchenInOnlyOnceItsTwoSecondBarIsFull) {
    goToWorldScreen(*this);
    openLevelPopup(*this, 0);
    press("LevelSelectPopup/Bg/PlayBtn");

    std::string lastPercent;
    int framesShown = 0;
    // The condition runs at every step, so it also does the recording: it keeps the last
    // percentage shown and counts the frames until the scene changes.
    ASSERT_TRUE(stepUntil([&] {
        if (activeSceneName() != kStartSceneName) {
            return true;
        }
        if (const Handle<Object> percent = findByPath("Loading/Percent")) {
            lastPercent = shownText(*percent).value_or("");
            ++framesShown;
        }
        return false;
    }));
    EXPECT_EQ(lastPercent, "100%");
    // Whichever kitchen comes next, the bar takes the same time.
    constexpr double kBarSeconds = 2;
    constexpr double kFrame = 1.0 / kFramesPerSecond;
    // The frame count times the length of a frame gives seconds, with two frames of leeway either
    // way.
    EXPECT_NEAR(framesShown * kFrame, kBarSeconds, 2 * kFrame);
}

TEST_F(StartUp, ReadsStoredNonsenseAsDefaults) {
    preferences::setInt("latestUnlockedRestaurant", 7);
    preferences::setInt("SelectedLevelOrg", 400);
    // This is text where a number is read, and it has to count as 0 on the key bar. The other
    // three are numbers out of range.
    preferences::setText("Medals", "many");
    preferences::setInt("r5l0", 99);

    goToWorldScreen(*this);
    EXPECT_EQ(shownText(*findByPath("KeyBar/Text")), "0/10");
    tap(kFrontRestaurant);
    stepSeconds(0.5);
    EXPECT_TRUE(isTextShown("Breakfast Diner"));
}

TEST(SplashWait, OffersPlayOnlyOnceTheLevelDataAndTheDateHaveCome) {
    constexpr float kForever = 3600;
    // The page that is held back; the other answers at once, the index with nothing to download.
    for (const char* held : {"index", "time"}) {
        SCOPED_TRACE(held);
        // The optional lets the server be destroyed in mid-test while the game is still waiting
        // for it.
        std::optional<ConfigServer> server(std::in_place);
        server->serve("index", {.status = 404});
        server->serve("time", {.date = "Mon, 02 Jun 2025 12:00:00 GMT"});
        // Served last, this replaces the quick answer given above for the same page.
        server->serve(held, {.delaySeconds = kForever});
        const TemporaryFolder folder;
        const std::string settingsFile = folder.path() / "settings.json";
        // The stream is a temporary, so the file is written out and closed at the end of the
        // statement, before the game reads it.
        std::ofstream(settingsFile) << R"({"indexUrl": ")" << server->addressOf("index")
                                    << R"(", "timeServerUrl": ")" << server->addressOf("time") << R"("})";

        GameRun game({.settingsFile = settingsFile});
        skipStoryAndLessons();
        // A full bar rules out the bar itself as the reason why Play is still missing.
        ASSERT_TRUE(game.stepUntil([] {
            const Handle<Object> percent = findByPath("Loading/Percent");
            return percent && shownText(*percent) == "100%";
        }));
        // Longer than the bar's last clip takes to bring Play up, and far shorter than the request's
        // time-out.
        constexpr double kWellAfterTheBar = 0.5;
        game.stepSeconds(kWellAfterTheBar);
        EXPECT_FALSE(isPlayOffered());

        // A server that has gone answers nothing, and the game goes on without it.
        server.reset();
        EXPECT_TRUE(game.stepUntil(isPlayOffered));
    }
}

TEST(TimeCheck, GrantsTheDayOnlyOnTheServersDateAndWarnsOnlyOfAnother) {
    // No answer leaves the time accepted but grants nothing, whereas a wrong or unreadable date
    // fails both. The right date comes at 23:10, so the day has to match and not the hour.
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
        // The address is asked for while the server is still up. For "no answer" the server goes
        // right afterwards, and the address leads nowhere.
        std::ofstream(settingsFile) << R"({"timeServerUrl": ")" << server->addressOf("time") << R"("})";
        if (!each.isServerUp) {
            server.reset();
        }

        GameRun game({.settingsFile = settingsFile});
        skipStoryAndLessons();
        // Play is held back until the date request is settled, so both results can be read after
        // this.
        ASSERT_TRUE(game.stepUntil(isPlayOffered));

        EXPECT_EQ(*GameTimeManager::isTimeOk, each.isTimeOk);
        EXPECT_EQ(keys::CanReciveDailyReward.get(), each.grantsReward);
    }
}

} // namespace
} // namespace zestivo
