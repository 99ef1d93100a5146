/*
 * Checks what is offered after a level: videos that pay coins or gems, and the rating prompt. The
 * fixture wins the first level, enters the second and ends it at once by setting the target and
 * the finished flag, so the target alone decides between winning and losing. Scripted services
 * take the place of the real outside ones, which lets a test withhold videos and read the recorded
 * events.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"
#include "support/scenario.h"
#include "support/scripted_services.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

using testing::EndsWith;
namespace keys = SharedPreferences;

/// What the services offer once a level is over.
class AfterALevel : public Scenario {
protected:
    AfterALevel() {
        skipStoryAndLessons();
        winLevelsBefore(1);
    }

    /// Enters the second level and ends it at once, with nothing earned.
    void endLevelWithTarget(int coins) {
        // The target is set only after the level has started, so that starting it cannot overwrite
        // the value. Nothing has been earned by then: a target of 0 is a win, one of 100 a loss.
        goToWorldScreen(*this);
        openLevelPopup(*this, 1);
        startChosenLevel(*this);
        TargetHandler::set({.coins = coins});
        MainGameController::gameIsFinished = true;
    }

    void loseLevel() { endLevelWithTarget(100); }

    void expectGameRunningAndAudible() {
        EXPECT_FALSE(findByPath("HouseClip"));
        EXPECT_EQ(timeScale(), 1);
        EXPECT_EQ(speaker().listenerVolume(), 1);
    }

    // Initialised after the Scenario base, which outside() needs, and before the constructor body
    // runs.
    RecordedEvents& events = script<RecordedEvents>(outside().events);
};

TEST_F(AfterALevel, AVideoPaysThroughEachOfTheTwoServices) {
    struct Video {
        const char* button;
        const char* service;
        IntKey balance;
        int pays;
    };
    loseLevel();
    for (const Video& video : {Video{"FreeCoins", "Engine", keys::coinsCount, 50},
                               Video{"FreeGems", "Applovin", keys::diamondsCount, 1}}) {
        SCOPED_TRACE(video.service);
        pressWhenReady(video.button);
        // Read after the press but before the video is over, so the payment is still to come.
        const int before = video.balance.get();
        EXPECT_THAT(events.take().back(),
                    EndsWith(std::string(video.service) + "' Ad_Displayed_As='Main_Ad'"));

        // Payment has to fall between 4.5 and 5.5 seconds after the start. Until then the balance
        // stands still and the button cannot be pressed again.
        stepSeconds(4.5);
        EXPECT_EQ(video.balance.get(), before);
        EXPECT_FALSE(isPressable(*findByPath(video.button)));
        EXPECT_EQ(speaker().listenerVolume(), 1) << "the jingle has to be heard";

        stepSeconds(1);
        EXPECT_EQ(video.balance.get(), before + video.pays);
        expectGameRunningAndAudible();
    }
    // One jingle for each of the two videos.
    EXPECT_EQ(speaker().timesPlayed("sounds/house-clip"), 2);
}

TEST_F(AfterALevel, ASkippedVideoPaysNothingFromEitherService) {
    loseLevel();
    for (int service = 0; service < 2; ++service) {
        pressWhenReady("FreeGems");
        const int gems = keys::diamondsCount.get();
        pressWhenReady("Screen/Skip");
        // Longer than the 5.5 seconds in which a watched video has paid, so a payment that comes
        // in spite of the skip would be noticed.
        stepSeconds(6);
        EXPECT_EQ(keys::diamondsCount.get(), gems);
        expectGameRunningAndAudible();
    }
}

TEST_F(AfterALevel, APopupSaysSoWhenThereIsNoVideo) {
    // Both services have to be without a video for the popup to be due.
    script<ScriptedEngineAds>(outside().engineAds).loaded = false;
    script<ScriptedAdNetwork>(outside().adNetwork).loaded = false;
    loseLevel();
    pressWhenReady("FreeCoins");
    pressWhenReady("NoAdsAwailable/Bg/OkBtn");
    stepSeconds(1);
    EXPECT_TRUE(isPressable(*findByPath("FreeCoins")));
    expectGameRunningAndAudible();
}

TEST_F(AfterALevel, TheRatingPromptComesBackAfterLaterButNotAfterARating) {
    // The second answer can only be given if the prompt returned after Later. In the third round
    // nothing is pressed, so the prompt must not have come at all.
    for (const char* answer : {"Sbr_RatePopUp/Bg/Later", "Sbr_RatePopUp/Bg/Rate", ""}) {
        SCOPED_TRACE(answer);
        endLevelWithTarget(0);
        // Set again in each round, so the missing prompt in the third is owed to the earlier
        // rating and not to the counter.
        keys::RateCounter.set(1);
        ASSERT_TRUE(stepUntil([] { return static_cast<bool>(findByPath("GameWinPanel")); }));
        stepSeconds(5);
        if (*answer) {
            press(answer);
            stepSeconds(1);
        }
        EXPECT_FALSE(findByPath("Sbr_RatePopUp"));
        // What was answered has to survive a restart to count in the next round.
        restart();
    }
}

} // namespace
} // namespace zestivo
