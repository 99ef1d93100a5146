/*
 * Checks the daily rewards, the achievements and the developers' test panel, along with what each
 * pays and saves. The daily reward tests quit, move the date and start again, then claim through
 * the settings menu and compare the possessions before and after. The achievement tests set the
 * running totals directly and collect from the list. The fixture skips the story and lessons as it
 * is built, so a test that needs a lesson has to switch it on afterwards.
 */
#include <gmock/gmock.h>

#include "common/world_tutorial_gate.h"
#include "data/settings.h"
#include "engine/core/clock.h"
#include "level_steps.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "progression/daily_reward/daily_rewards.h"
#include "progression/time/game_time_manager.h"
#include "support/scripted_services.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

class Rewards : public LevelScenario {
protected:
    Rewards() { skipStoryAndLessons(); }

    void openFromMenu(const std::string& button) {
        pressWhenReady("Settings/Gear");
        pressWhenReady("Settings/" + button);
        stepSeconds(0.5);
    }

    // The date changes while the game is closed, so the next start is the first to meet it. Zero
    // days means a restart on the same day.
    void launchDaysLater(int days) {
        quit();
        setDate(date() + std::chrono::days(days));
        restart();
        goToWorldScreen(*this);
    }

    /// Returns the coins, gems and boosters that it paid.
    std::array<int, 3> claimDailyReward() {
        const std::array before = possessions();
        openFromMenu("DailyReward");
        // There is no way to close the popup before the claim, so the order of these steps is
        // fixed.
        EXPECT_FALSE(isShown("DailyRewardPopup/Bg/Close"));
        // The second press must not pay again, or the differences returned below would be doubled.
        pressTwice("Bg/Claim");
        pressWhenReady("DailyRewardPopup/Bg/Close");
        stepSeconds(1);
        EXPECT_FALSE(keys::CanReciveDailyReward.get());
        const std::array after = possessions();
        return {after[0] - before[0], after[1] - before[1], after[2] - before[2]};
    }

    /// Starts the game again on the day of a claim, which shows what was claimed and offers nothing more.
    void expectNothingMoreToday(int claimedDays) {
        launchDaysLater(0);
        openFromMenu("DailyReward");
        EXPECT_FALSE(isShown("Bg/Claim")) << "it has been claimed today";
        EXPECT_EQ(std::ssize(findAllByPath("Claimed")), claimedDays);
    }

    // The third number adds up four kinds of booster, so a reward of two counts as 2 whichever
    // kinds it holds.
    static std::array<int, 3> possessions() {
        return {keys::coinsCount.get(), keys::diamondsCount.get(),
                keys::b_Candies.get() + keys::b_CupCakes.get() + keys::b_fastCooking.get() +
                    keys::b_DoubleProfit.get()};
    }
};

TEST_F(Rewards, TenDaysInARowPayTheWholeSequenceAndAMissedDayBeginsItAnew) {
    // Coins, gems and boosters for each day in a row, so the fifth day pays two boosters and
    // nothing else.
    const std::array<int, 3> sequence[] = {{150, 0, 0}, {200, 0, 0}, {0, 10, 0},  {250, 0, 0}, {0, 0, 2},
                                           {350, 0, 0}, {0, 20, 0},  {500, 0, 0}, {0, 25, 0},  {1000, 10, 0}};
    goToWorldScreen(*this);
    EXPECT_EQ(claimDailyReward(), sequence[0]);
    launchDaysLater(1);
    EXPECT_EQ(claimDailyReward(), sequence[1]);

    expectNothingMoreToday(2);

    // Nothing is claimed on this day. The loop then moves on one more, which leaves a gap after
    // the second claim and takes the sequence back to 150 coins.
    launchDaysLater(1);
    for (const std::array<int, 3>& reward : sequence) {
        // The first of these follows a day without playing.
        launchDaysLater(1);
        EXPECT_EQ(claimDailyReward(), reward);
    }
    expectNothingMoreToday(kRewardDays);
    // No day is missed here: after the tenth reward the sequence simply starts over.
    launchDaysLater(1);
    EXPECT_EQ(claimDailyReward(), sequence[0]);
}

TEST_F(Rewards, ALevelPlayedBeforeClaimingKeepsTheStreak) {
    goToWorldScreen(*this);
    claimDailyReward();
    launchDaysLater(1);
    goToLevel(*this, kBreakfastRestaurant, 0);
    playLevel(*this);
    goToWorld(*this);
    stepSeconds(2);

    openFromMenu("DailyReward");
    const int coins = keys::coinsCount.get();
    tapAndLetGo(picturePoint(*findByPath("Days/Day3")));
    EXPECT_EQ(keys::coinsCount.get(), coins) << "only today's card pays";
    // Today's card can be pressed to claim as well. It must pay the second day's 200 once, which
    // shows that the streak held, since a new one would begin with 150.
    pressTwice("Days/Day2");
    EXPECT_EQ(keys::coinsCount.get(), coins + 200);
}

TEST_F(Rewards, AWrongDateOnTheFirstRunIsExplainedAndMarksNoDayAsClaimed) {
    goToWorldScreen(*this);
    GameTimeManager::isTimeOk = false;
    keys::CanReciveDailyReward.set(false);
    keys::DailyRewardCounter.set(0);
    openFromMenu("DailyReward");
    EXPECT_FALSE(isShown("Claimed"));

    press("Bg/Warning");
    pressWhenReady("DailyRewardInfo/Bg/Ok");
    pressWhenReady("DailyRewardPopup/Bg/Close");
    EXPECT_TRUE(stepUntil([] { return !isShown("DailyRewardPopup"); }));
}

TEST_F(Rewards, AnAchievementReachedInPlayIsCollectedOnce) {
    // One short of the goal, so the badge must be absent at first and the next customer served
    // completes it.
    keys::totalCustomersServed.set(9);
    startLevel(*this, {.restaurant = kBreakfastRestaurant, .level = 2});
    press("PauseBtn");
    stepSeconds(0.5);
    EXPECT_FALSE(isShown("Trophy/Badge"));
    playUntil(*this, kExpert, [] { return keys::totalCustomersServed.get() >= 10; });

    pressWhenReady("PauseBtn");
    stepSeconds(0.5);
    EXPECT_TRUE(isShown("Trophy/Badge"));
    press("Trophy");
    stepSeconds(0.5);
    EXPECT_EQ(textAt("10Customers/ProgressText"), "10 / 10");
    // Recording starts just before the collection, so the single event expected below belongs to
    // it.
    RecordedEvents& events = script<RecordedEvents>(outside().events);
    const int gems = keys::diamondsCount.get();
    pressTwice("10Customers/Collect");
    EXPECT_EQ(keys::diamondsCount.get(), gems + 1);
    EXPECT_THAT(events.take(), testing::ElementsAre(testing::HasSubstr("'10Customers'")));
    EXPECT_TRUE(isShown("FlyingReward"));

    press("Window/Bg/Close");
    stepSeconds(1);
    EXPECT_FALSE(isShown("FlyingReward"));
    EXPECT_FALSE(isShown("Trophy/Badge"));
    // Closing the list must not resume the level, and the flying reward has to vanish although
    // time is stopped.
    EXPECT_EQ(timeScale(), 0) << "the pause is still up";

    launchDaysLater(0);
    openFromMenu("Achievements");
    EXPECT_TRUE(isShown("10Customers/Tick"));
}

TEST_F(Rewards, AllAchievementsPayInTurnAndTheBadgeLastsUntilTheLast) {
    for (const IntKey& total :
         {keys::totalCustomersServed, keys::totalLevelsWon, keys::totalDrinksSold, keys::totalDishesSold,
          keys::totalCoinsEarned, keys::totalTipEarned, keys::totalLossCustomer, keys::totalDishesBurnt}) {
        total.set(10'000);
    }
    // An unreadable saved state must not block its achievement: the count of 24 below includes it.
    keys::A_10Customer.set("nonsense");
    goToWorldScreen(*this);
    // Claimed first so that a waiting daily reward cannot be what keeps the gear's badge up. The
    // possessions are read after it, which keeps its coins out of the sum.
    claimDailyReward();
    const std::array before = possessions();
    openFromMenu("Achievements");
    EXPECT_EQ(findAllByPath("Collect").size(), 8U) << "one for each total";

    // The pointer has to rest over the list for the wheel to scroll it.
    move({667, 400});
    // The button is looked up anew on each turn, because collecting one achievement can bring up
    // the next for the same total. The eight buttons at the start lead to 24 collections.
    while (const Handle<Object> button = findByPath("Collect")) {
        EXPECT_TRUE(isShown("Gear/Badge"));
        ASSERT_TRUE(stepUntil([&] {
            // Scrolls down until the button can be pressed, then sets the wheel to zero so that
            // the list does not move on under the press.
            wheel(isPressable(*button) ? 0 : -1);
            return isPressable(*button);
        }));
        press(*button);
        step();
    }
    EXPECT_FALSE(isShown("Gear/Badge"));
    EXPECT_EQ(keys::totalAchievementsGot.get(), 24);
    EXPECT_EQ(keys::coinsCount.get() - before[0], 1705);
    EXPECT_EQ(keys::diamondsCount.get() - before[1], 62);
}

TEST_F(Rewards, TheLessonOpensTheListOnWhatCanBeCollected) {
    keys::totalDishesBurnt.set(10);
    goToWorldScreen(*this);
    stepSeconds(2);
    // Reopens the lesson by hand, after the fixture has marked the lessons as done.
    keys::AchievementTutorial.set(false);
    worldTutorial().isAchievTutorialActive = true;
    openFromMenu("Achievements");
    EXPECT_NEAR(picturePoint(*findByPath("Content/Arrow")).y, picturePoint(*findByPath("Collect")).y, 5);

    press("10BurntDishes/Collect");
    EXPECT_FALSE(isShown("Content/Arrow"));
    EXPECT_TRUE(keys::AchievementTutorial.get());
}

TEST_F(Rewards, APlayerHasNoDeveloperTools) {
    goToWorldScreen(*this);
    // The same key takes a screenshot in test mode, so here the saved counter must stay at 0.
    key("C");
    step(2);
    EXPECT_FALSE(isShown("TestPanel"));
    EXPECT_EQ(keys::Screen_shot.get(), 0);
}

TEST_F(Rewards, TestModeGivesMoneyUnlocksRestaurantsAndTakesScreenshots) {
    Settings developers;
    developers.testMode = true;
    // Put in use before the world screen opens, where the panel is then expected.
    useSettings(developers);
    goToWorldScreen(*this);
    const std::array before = possessions();
    press("TestPanel/Coins");
    press("TestPanel/Gems");
    EXPECT_EQ(keys::coinsCount.get(), before[0] + 5000);
    EXPECT_EQ(keys::diamondsCount.get(), before[1] + 100);

    // The key totals expected after the first and the second press. The world screen is reached
    // again each time before the count is read.
    for (const int keysOwned : {9, 29}) {
        press("TestPanel/Unlock");
        goToWorldScreen(*this);
        EXPECT_EQ(keys::Medals.get(), keysOwned);
    }
    EXPECT_EQ(keys::restaurantAndLevels(kBreakfastRestaurant, 9).get(), 3);
    goToLevel(*this, kFishRestaurant, 19);
    key("C");
    step(2);
    EXPECT_TRUE(std::filesystem::exists(dataFolder() + "/Assets/Screen_Shoot0.png"));

    goToWorld(*this);
    press("TestPanel/Reset");
    EXPECT_EQ(keys::Medals.get(), 0);
}

} // namespace
} // namespace zestivo
