/*
 * Checks the daily reward, the lives and the level keys against the stored preferences. A test
 * writes SharedPreferences values, runs the component or static function, and reads the
 * preferences or flags that come out, so stored values are both input and result. The three
 * fixture names are aliases of EngineTest and differ only in how the tests are reported.
 */
#include "data/shared_preferences.h"
#include "engine/input/collider.h"
#include "progression/keys/madel_box_controler.h"
#include "progression/keys/medil_manger.h"
#include "progression/lives/init_script.h"
#include "progression/time/game_time_manager.h"
#include "support/engine_test.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

using DailyRewardDay = EngineTest;
using Lives = EngineTest;
using Keys = EngineTest;

TEST_F(DailyRewardDay, FollowsTheStoredDates) {
    struct Case {
        const char* what;
        const char* claimed;
        const char* due;
        bool wasClaimable;
        int dayBefore;
        bool isClaimable;
        int day;
    };
    // Today is 10 March 2026.
    const Case cases[]{
        {"a fresh install", "", "", false, 0, true, 1},
        {"the day after a claim", "2026-03-09 23:59:00", "2026-03-10 23:59:00", false, 3, true, 4},
        {"due and not yet claimed", "2026-03-09 08:00:00", "2026-03-10 08:00:00", true, 4, true, 4},
        {"the day of a claim", "2026-03-10 08:00:00", "2026-03-11 08:00:00", false, 4, false, 4},
        {"a day without playing", "2026-03-08 08:00:00", "2026-03-09 08:00:00", false, 4, true, 1},
        {"a day without claiming", "2026-03-08 08:00:00", "2026-03-09 08:00:00", true, 5, true, 1},
        {"the same day of a later month", "2026-02-09 08:00:00", "2026-02-10 08:00:00", false, 3, true, 4},
        {"dates that do not parse", "10/03/2026", "2026-13-10 08:00:00", false, 6, true, 1},
    };
    // The rows share one test body, so all four preferences and the clock flag are written afresh;
    // otherwise one row's counter and claim state would leak into the next.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        keys::DateForClaimReward.set(each.claimed);
        keys::DateForNextReward.set(each.due);
        keys::CanReciveDailyReward.set(each.wasClaimable);
        keys::DailyRewardCounter.set(each.dayBefore);
        GameTimeManager::isTimeOk = true;

        // Only a reward due today continues the run: day 3 claimed on 9 March becomes 4, while one
        // due on 9 March and passed over restarts at 1. A reward already claimable keeps its day.
        GameTimeManager::CalculateDayForReward();

        EXPECT_EQ(keys::CanReciveDailyReward.get(), each.isClaimable);
        EXPECT_EQ(keys::DailyRewardCounter.get(), each.day);
    }
}

TEST_F(Lives, AreFilledOnceAndStayWithinTheCap) {
    const Handle<Object> holder = build("Lives", [](Object& object) { object.add<InitScript>(); });
    EXPECT_EQ(keys::Lifes.get(), 5);

    InitScript::AddLife(1);
    InitScript::SpendLife(1);
    // If the extra life were dropped at five and the spend still counted, four would be left.
    EXPECT_EQ(keys::Lifes.get(), 5);

    keys::Lifes.set(7);
    // Reading applies the cap: a stored 7 is returned as 5 and also written back as 5.
    EXPECT_EQ(InitScript::GetLife(), 5);
    EXPECT_EQ(keys::Lifes.get(), 5);

    holder->setActive(false);
    EXPECT_EQ(keys::DateOfExit.get(), "2026-03-10 12:00:00");
}

TEST_F(Keys, ALevelIsFreshOrAReplayWithOrWithoutItsKey) {
    build("MedilManger", [](Object& object) { object.add<MedilManger>(); });
    keys::HighestLevelUnlocked.set(2);
    // Levels count from zero here: 0 has its key, 1 is played without one, and 2 is the newest.
    keys::isMedalCollected[0].set(true);
    const auto classify = [](int level) {
        MedilManger::instace->checkIfCurrentLevelIsPlayedAndNoMedil(level);
        return std::pair(MedilManger::instace->Is_newLevel, MedilManger::instace->RePlayMedelLevel);
    };

    EXPECT_EQ(classify(2), std::pair(true, false));
    EXPECT_EQ(classify(1), std::pair(false, true));
    EXPECT_EQ(classify(0), std::pair(false, false));
}

TEST_F(Keys, TheKeyBoxPlaysOnceAndGoes) {
    const Handle<Object> holder = build("Holder", [](Object& parent) {
        Object& box = parent.addChild("Box");
        box.add<Collider>(Vec2(2));
        const auto finish = callTo(box.add<MadelBoxControler>(), &MadelBoxControler::DisablethisAfterFinish);
        box.add<Animator>()
            .addState("Idle", {})
            .addState("CoinsGoingTobank", {.seconds = 1, .events = {{1, finish}}});
    });

    tap(*holder);
    wait(0.7f);
    // This tap falls inside the one-second clip. Had it restarted the clip, the finish event would
    // come at 1.7 seconds and the holder would still be active at 1.1.
    tap(*holder);
    EXPECT_TRUE(holder->isActive());
    wait(0.4f);
    EXPECT_FALSE(holder->isActive());
}

} // namespace
} // namespace zestivo
