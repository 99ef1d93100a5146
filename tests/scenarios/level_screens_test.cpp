/*
 * Opens single levels with targets chosen to force one outcome, then checks the panels, the HUD
 * and the saved values against each other. Most tests call openLevel, act through widget paths or
 * the breakfast kitchen's cooking steps, and wait for a panel before reading it. The offers to go
 * on after a limit is hit share a parameterized fixture, which provokes the offer and hands it to
 * the test open, with the game stopped.
 */
#include <gmock/gmock.h>

#include "common/scene_request.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/display/camera.h"
#include "engine/system/audio.h"
#include "engine/widgets/widget.h"
#include "level/hud/top_bar.h"
#include "level/main_game_controller.h"
#include "level/pause/pause_manager.h"
#include "level_steps.h"
#include "scenes/kitchens/kitchen_layout.h"
#include "support/scripted_services.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using testing::ElementsAre;

// Set as a target to keep a level from being won while something else is tested.
constexpr int kOutOfReach = 9999;
// Only an upper bound in game time: waitFor returns as soon as the panel shows.
constexpr double kWholeLevelSeconds = 400;

class LevelScreens : public LevelScenario {
protected:
    static float barFill() { return findByPath("TopBar/Target/Bar/Fill")->get<Image>()->fill(); }
    static std::string clockText() { return textAt("TopBar/Clock/Text"); }
};

TEST_F(LevelScreens, AWinShowsAndStoresItsStarsKeyCoinsAndTheNextLevel) {
    openLevel(0, {.coins = 30});
    ASSERT_TRUE(serveUntil([] { return isgameOver.get(); }));
    EXPECT_FALSE(isShown("PauseBtn"));

    waitFor("GameWinPanel");
    // Kept for two comparisons, with the coins on the panel and with the saved coins after the
    // restart.
    const int earned = MainGameController::totalMoneyMade;
    const int stars = restaurantAndLevels(kBreakfastRestaurant, 0).get();
    // How many stars this way of serving brings is left open. It must be at least one, and the
    // panel and the saved value must then agree on the number.
    EXPECT_GE(stars, 1);
    EXPECT_EQ(std::ssize(findAllByPath("Earned")), stars);
    EXPECT_EQ(textAt("GameWinPanel/Bg/Coins/Count"), std::to_string(earned));
    EXPECT_EQ(textAt("GameWinPanel/Bg/Keys/Count"), "1");
    // The button takes no press when the panel first shows, so the next step has to wait for it.
    EXPECT_FALSE(isPressable(*findByPath("Buttons/Continue")));

    pressWhenReady("Buttons/Continue");
    ASSERT_TRUE(reachesWorldScreen());
    // The values below are read after a restart, so they are what outlasts the session.
    restart();
    EXPECT_EQ(restaurantAndLevels(kBreakfastRestaurant, 0).get(), stars);
    EXPECT_EQ(restaurantAndLevels(kBreakfastRestaurant, 1).get(), 0);
    EXPECT_EQ(HighestLevelUnlocked.get(), 1);
    EXPECT_TRUE(isMedalCollected[0].get());
    EXPECT_EQ(coinsCount.get(), earned);
}

TEST_F(LevelScreens, ALossSaysWhyAndASecondOneSuggestsTheUpgrades) {
    // Stands for one earlier loss, which makes the coming one the second.
    gameLoosCounter.set(1);
    openLevel(0, {.dishes = kOutOfReach});
    // Nobody is served, so the level runs until it ends by itself.
    waitFor("EndGamePanel", kWholeLevelSeconds);
    EXPECT_TRUE(isTextShown("Did not complete the Number of Dishes."));
    step();
    EXPECT_TRUE(*SceneRequest::OpenKitchenUpgrade);
    EXPECT_EQ(gameLoosCounter.get(), 1);

    pressWhenReady("Buttons/Replay");
    EXPECT_TRUE(*SceneRequest::FromGameOverPanel);
    EXPECT_TRUE(reachesWorldScreen());
    EXPECT_EQ(Medals.get(), 0);
}

// The kitchen screen takes no press before its lesson, so neither the button nor a run of losses leads there.
TEST_F(LevelScreens, TheUpgradesAreOfferedAfterALossOnceTheKitchenLessonIsDone) {
    for (const bool isLessonDone : {true, false}) {
        SCOPED_TRACE(isLessonDone);
        const int lossesBefore = 2;
        gameLoosCounter.set(lossesBefore);
        openLevel(1, {.dishes = kOutOfReach});
        // Set after openLevel, which skips the lessons first and could otherwise overwrite it.
        isUpgradeTutCompleted.set(isLessonDone);
        waitFor("EndGamePanel", kWholeLevelSeconds);
        step();
        EXPECT_EQ(isShown("EndGamePanel/Bg/Upgrade"), isLessonDone);
        EXPECT_EQ(*SceneRequest::OpenKitchenUpgrade, isLessonDone);

        pressWhenReady("Buttons/Continue");
        ASSERT_TRUE(reachesWorldScreen());
        stepSeconds(1);
        EXPECT_EQ(isShown("KitchenUpgrades"), isLessonDone);
        restart();
    }
}

TEST_F(LevelScreens, TheBarEndsUpAgreeingWithItsText) {
    openLevel(0, {.coins = 200});
    // The second of two payments in one frame is debounced.
    for (int payment = 0; payment < 2; ++payment) {
        // The total rises by 50 although the bar accepts only the first call. It must still settle
        // on 50 of 200, which is 0.25.
        MainGameController::totalMoneyMade += 25;
        TopBar::FillCoinsBar(25);
    }
    stepSeconds(1);
    EXPECT_EQ(textAt("TopBar/Target/Text"), "50/200");
    EXPECT_FLOAT_EQ(barFill(), 0.25f);

    // FillCoinsBar is not called here, so the bar has to follow the total unprompted: 40 of 200 is
    // 0.2.
    MainGameController::totalMoneyMade -= 10;
    stepSeconds(1);
    EXPECT_FLOAT_EQ(barFill(), 0.2f);
}

TEST_F(LevelScreens, ATapOnTheCoinsFreesTheSeatAndPaysNothingMore) {
    openLevel(0, {.coins = kOutOfReach});
    // Gives the first active pile, or an empty handle when none lies there, which serveUntil's
    // condition turns into false.
    const auto lyingCoins = [] {
        for (const Handle<Object>& pile : findByPath("CoinsHolder")->children()) {
            if (pile->isActive()) {
                return pile;
            }
        }
        return Handle<Object>();
    };
    ASSERT_TRUE(serveUntil([&] { return static_cast<bool>(lyingCoins()); }));
    const Handle<Object> pile = lyingCoins();
    // Read before the tap, because the sum is already counted when the coins lie there. The tap
    // must leave it unchanged.
    const int earned = MainGameController::totalMoneyMade;
    press(*pile);
    EXPECT_FALSE(pile->isActive());
    // The last character of the pile's name is its index: a name ending in '3' gives '3' - '0' =
    // 3. This works for single digits only.
    EXPECT_TRUE(isCoinsCollected[pile->name().back() - '0'].get());
    EXPECT_EQ(*MainGameController::totalMoneyMade, earned);
}

TEST_F(LevelScreens, PauseStopsTheClockAndTheSoundUntilResumeOrQuit) {
    openLevel(0, {.coins = kOutOfReach, .time = 60});
    RecordedEvents& events = script<RecordedEvents>(outside().events);
    press("PauseBtn");
    stepSeconds(5);
    EXPECT_EQ(clockText(), "60");
    EXPECT_EQ(listenerVolume(), 0);

    press("PausePopup/Bg/Resume");
    // The level number in the event is one above the index passed to openLevel. The later check
    // expects one event alone, so take must hand over just what came since the previous call.
    EXPECT_THAT(events.take(), ElementsAre("Pause_Popup_Event: Action_Performed='Continue' Level_Number=1"));
    // Five seconds in the pause cost nothing, and two seconds of play bring 60 down to 58.
    stepSeconds(2);
    EXPECT_EQ(clockText(), "58");
    EXPECT_EQ(listenerVolume(), 1);

    press("PauseBtn");
    pressWhenReady("PausePopup/Bg/Quit");
    EXPECT_THAT(events.take(),
                ElementsAre("Pause_Popup_Event: Action_Performed='Back_To_MainMenu' Level_Number=1"));
    // As an offer does that opens behind the loading screen.
    setTimeScale(0);
    ASSERT_TRUE(reachesWorldScreen());
    // Quitting leaves from a stopped and silent game, so the world screen has to restore both, or
    // it would open frozen and mute.
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(listenerVolume(), 1);
}

TEST_F(LevelScreens, ResumingLeavesTheSoundOffAndTheGameStoppedBehindAnOffer) {
    ISVolumeOff.set(true);
    openLevel(0, {.coins = kOutOfReach, .trash = 0});
    press("PauseBtn");
    MainGameController::Instance->offerContinue(MainGameController::GameOverReason::TRASH);
    // The offer opened after the pause popup and would lie over it. Moving the popup to the end of
    // its siblings puts it on top, where Resume can be pressed.
    findByPath("PausePopup")->moveToLastSibling();
    pressWhenReady("PausePopup/Bg/Resume");
    // Resume closes only the pause. The offer still holds the game stopped, and the player's own
    // setting keeps the sound off.
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(listenerVolume(), 0);
}

TEST_F(LevelScreens, AVideoOnTheGameOverPopupPaysAndLeavesItOpen) {
    openLevel(0, {.coins = kOutOfReach, .time = 2});
    pressWhenReady("AddTime-Popup/Bg/Close");
    pressWhenReady("EndGamePanel/Bg/FreeCoins");
    // The saved count changes first, and the panel's text gets one more frame to follow.
    ASSERT_TRUE(stepUntil([] { return coinsCount.get() == 50; }));
    step();
    EXPECT_EQ(textAt("EndGamePanel/Coins/Text"), "50");
}

TEST_F(LevelScreens, ResumingTheLevelThatTeachesPausingCompletesTheLesson) {
    openLevel(3, {.coins = kOutOfReach}, kFishRestaurant);
    isPauseTutCompleted.set(false);
    PauseManager::Instance->PauseGameForTutorial();
    // Unlike a pause by the button, the lesson's pause leaves the sound on.
    EXPECT_EQ(listenerVolume(), 1);
    pressWhenReady("PausePopup/Bg/Resume");
    EXPECT_TRUE(isPauseTutCompleted.get());
}

TEST_F(LevelScreens, BoostersShowOnceUnlockedAndEachUseCostsOne) {
    HighestLevelUnlocked.set(GameData::SecondBoosterUnlockLevel - 1);
    openLevel(0, {.coins = kOutOfReach});
    EXPECT_FALSE(isShown("sB1") || isShown("sB2") || isShown("FreezeTime"));

    HighestLevelUnlocked.set(GameData::ForthBoosterUnlockLevel);
    b_Candies.set(3);
    b_CupCakes.set(2);
    // Opened again so that the level starts with the new unlock level and booster counts.
    openLevel(0, {.coins = kOutOfReach});
    stepSeconds(5);
    // Both presses must cost a single booster, so 3 candies leave 2, and below 2 cupcakes leave 1.
    pressTwice("sB1");
    EXPECT_TRUE(isPatienceFreezed.get());
    EXPECT_TRUE(isShown("Candies/Ring"));
    EXPECT_EQ(textAt("Candies/Badge/Count"), "2");
    pressTwice("sB2");
    EXPECT_TRUE(isPatienceFilled.get());
    EXPECT_EQ(textAt("CupCakes/Badge/Count"), "1");

    stepSeconds(GameData::NoOfSecondsToFreezeCustomerPatience);
    EXPECT_FALSE(isPatienceFreezed.get() || isShown("Candies/Ring"));
    EXPECT_TRUE(isPressable(*findByPath("sB1")) && isPressable(*findByPath("sB2")));
}

TEST_F(LevelScreens, FreezeTimeChargesOnceAndStopsTheClockForAWhile) {
    diamondsCount.set(10);
    openLevel(0, {.coins = kOutOfReach, .time = 60});
    pressTwice("FreezeTime");
    // One use costs 2 gems. Had the second press been charged too, 6 would be left.
    EXPECT_EQ(diamondsCount.get(), 8);
    EXPECT_EQ(clockText(), "Freezed");

    stepSeconds(GameData::NoOfSecondsToStopGameTimer + 1);
    // This is more than the 60 the level opened with, so a use is expected to add time as well as
    // hold the clock.
    EXPECT_EQ(clockText(), "79");
    EXPECT_TRUE(isPressable(*findByPath("FreezeTime")));
}

TEST_F(LevelScreens, TheBurnOfferPointsAtThePanAndStandsClearOfIt) {
    openLevel(0, {.coins = kOutOfReach, .burn = 0});
    fryEgg();
    waitFor("BurnMsg");
    stepSeconds(1);
    const Vec2 pan = kitchenLayoutOf(kBreakfastRestaurant).main.pans.at[0];
    // Both points are in picture coordinates, while the widget's contains check below needs the
    // pan converted to the screen.
    EXPECT_LT(distance({picturePoint(*findByPath("burnBlack")), 0}, {pan, 0}), 20);
    EXPECT_FALSE(findByPath("BurnMsg/Bg")->get<Widget>()->contains(pictureToScreen(pan)));
}

// Waiting needs no action of its own, because customers leave and time passes when nobody is
// served.
enum class Provoke { ByWaiting, ByBurning, ByBinning };

struct OfferCase {
    const char* name;
    std::string panel;
    LevelTargets targets;
    int price;
    Provoke provoke = Provoke::ByWaiting;
    int level = 0;
};

// PrintToStringParamName builds the test names from this, so each name must be unique and made of
// letters, digits or underscores. A panel path such as AddTime-Popup would not do.
void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << offer.name;
}

class LevelOffer : public LevelScenario, public testing::WithParamInterface<OfferCase> {
protected:
    // Returns with the panel open and time stopped. GiveUp must refuse presses at first, so a test
    // that refuses the offer relies on the wait here.
    void openOffer(int gems) {
        diamondsCount.set(gems);
        openLevel(GetParam().level, GetParam().targets);
        if (GetParam().provoke == Provoke::ByBurning) {
            fryEgg();
        } else if (GetParam().provoke == Provoke::ByBinning) {
            binBurntEgg();
        }
        waitFor(GetParam().panel, kWholeLevelSeconds);
        EXPECT_FALSE(isPressable(*findByPath(onPanel("GiveUp"))));
        stepSeconds(1.5);
        EXPECT_EQ(timeScale(), 0);
        EXPECT_EQ(textAt(onPanel("Continue/GemIcon/GemText")), std::to_string(GetParam().price));
    }

    static std::string onPanel(const std::string& path) { return GetParam().panel + "/Bg/" + path; }
};

TEST_P(LevelOffer, TakenItChargesOnceAndPlayGoesOn) {
    // Enough gems to pay the highest price twice, so a double charge would show: 50 - 20 leaves
    // 30, not 10.
    openOffer(50);
    pressTwice(onPanel("Continue"));
    EXPECT_EQ(diamondsCount.get(), 50 - GetParam().price);
    EXPECT_FALSE(isShown(GetParam().panel) || isShown("burnBlack"));
    stepSeconds(2);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(isgameOver.get());
}

TEST_P(LevelOffer, ShortOfGemsItStaysOpenAndRefusedItEndsTheLevel) {
    // One gem short: 1 for a price of 2, or 19 for a price of 20. Continue then leads to the gem
    // shop, and closing that must bring back the stopped offer.
    openOffer(GetParam().price - 1);
    press(onPanel("Continue"));
    pressWhenReady("BuyGemsPopup/Bg/Close");
    stepSeconds(1);
    EXPECT_EQ(timeScale(), 0);

    press(onPanel("GiveUp"));
    waitFor("EndGamePanel");
    EXPECT_EQ(diamondsCount.get(), GetParam().price - 1);
    EXPECT_FALSE(isShown("burnBlack"));
    pressWhenReady("EndGamePanel/Bg/Buttons/Continue");
    EXPECT_TRUE(reachesWorldScreen());
}

// The unreachable coin target in each case keeps a win from coming before the offer. The last case
// sets no other limit and relies on level index 6 running out of customers.
INSTANTIATE_TEST_SUITE_P(
    Each, LevelOffer,
    testing::Values(
        OfferCase{"LostCustomer", "LeavingMsg", {.coins = kOutOfReach, .nlc = 0}, 2},
        OfferCase{"Trash", "TrashMsg", {.coins = kOutOfReach, .trash = 0}, 2, Provoke::ByBinning},
        OfferCase{"Burn", "BurnMsg", {.coins = kOutOfReach, .burn = 0}, 2, Provoke::ByBurning},
        OfferCase{"MoreTime", "AddTime-Popup", {.coins = kOutOfReach, .time = 5}, 20},
        OfferCase{"MoreCustomers", "OutOfCustomers", {.coins = kOutOfReach}, 20, Provoke::ByWaiting, 6}),
    testing::PrintToStringParamName());

} // namespace
} // namespace zestivo
