/*
 * Plays the upgrade screen, the store and the boosters as a player would, from the level popup,
 * the running level and the pause, and compares coins, gems, events and cooking times with what
 * was bought. The usual path is to set the purse, let chooseLevel() open a level popup with known
 * targets, shop there, and then call enterKitchen() to see the purchase at work. Purses and
 * booster counts are stored values shared with the game, so a scenario sets them before the step
 * that depends on them. Many amounts are picked to be exactly enough, or one short.
 */
#include <gmock/gmock.h>

#include "common/scene_request.h"
#include "common/tags.h"
#include "data/level_data.h"
#include "dishline/cook_timers/cook_timer.h"
#include "engine/core/clock.h"
#include "engine/scene/search.h"
#include "engine/widgets/widget.h"
#include "level/customers/customer_controller.h"
#include "level/main_game_controller.h"
#include "progression/upgrades/kitchen_upgrade.h"
#include "scenes/kit/look.h"
#include "support/scenario.h"
#include "support/scripted_services.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using testing::ElementsAre;

/// Every booster is unlocked by then.
constexpr int kFirstBistroLevel = 30;
// Levels are counted from zero across the restaurants, so this is the first one of its own
// restaurant: the upgrade event reports it as '2-1'.
constexpr int kFirstFishLevel = 10;

class Shops : public Scenario {
protected:
    Shops() { skipStoryAndLessons(); }

    /// Opens the popup of the first level of the latest restaurant, and gives that level these targets.
    void chooseLevel(int highestLevel, const std::string& targets = "coins1",
                     std::vector<int> amounts = {500}) {
        winLevelsBefore(highestLevel);
        goToWorldScreen(*this);
        const int restaurant = restaurantAt(highestLevel).number;
        // A copy is edited and handed back whole through acceptLevelData(), before the popup
        // opens, so that the popup and the level start from the new targets.
        PlistDataVariables data = *levelDataOf(restaurant);
        // Both sets of targets get the same values, so it does not matter which set the level
        // uses. A joined name such as "coins1+time1" comes with one amount for each part.
        data.plistTargets[0] = data.plistTargets2[0] = targets;
        data.plistTargetAmount[0] = data.plistTargetAmount2[0] = amounts;
        acceptLevelData(restaurant, data);
        openLevelPopup(*this, 0);
    }

    void open(std::string_view button) {
        press(button);
        stepSeconds(1);
    }

    /// Two taps on the same spot, a few frames apart, whatever the first one has put there.
    void pressTwice(std::string_view path) {
        const Vec2 point = picturePoint(*findByPath(path));
        for (int taps = 0; taps < 2; ++taps) {
            tap(point);
            step(6);
        }
        stepSeconds(1);
    }

    /// A booster that the player does not own leads to the store.
    void buyAndChoose(const std::string& booster, const std::string& storeCard) {
        open(booster);
        press(storeCard + "/Buy");
        open("Store/Bg/Close");
        // Buying only adds the booster to the player's stock; this second press is the one that
        // uses it for the level.
        press(booster);
    }

    void enterKitchen() {
        startChosenLevel(*this);
        stepSeconds(3);
    }

    Handle<CookTimer> startFrying() {
        press("Box3");
        step(2);
        // This is the first food found, not necessarily the one just put down, so the result is
        // only good while nothing else is in a pan.
        return findAllTagged<CookTimer>(tags::kMainItem).at(0);
    }

    double secondsToCook(Handle<CookTimer> food) {
        // Cooking time is counted in frames and turned into seconds, so the speed of the machine
        // running the test does not matter. If the food never cooks, the expectation fails and the
        // number returned is only the length of the wait.
        const long begun = frames();
        EXPECT_TRUE(stepUntil([food] { return food->isDishCooked; }));
        return static_cast<double>(frames() - begun) / kFramesPerSecond;
    }

    Handle<CustomerController> awaitCustomer() {
        const auto customers = [] { return findAllTagged<CustomerController>(tags::kCustomer); };
        EXPECT_TRUE(stepUntil([&] { return !customers().empty() && customers().front()->isOnSeat; }));
        // If nobody has come, the wait above has already failed and at() throws, so no caller gets
        // an empty handle.
        return customers().at(0);
    }

    /// Presses a button and runs on, while popups open and close, without a moment of game time passing.
    void pressWhileStopped(std::string_view button, double seconds = 1) {
        // The two readings are compared exactly, so even one frame of game time fails. The level
        // must already be stopped, or the press itself must stop it.
        const double gameTime = runSeconds(Clock::Game);
        press(button);
        stepSeconds(seconds);
        EXPECT_EQ(runSeconds(Clock::Game), gameTime) << "after " << button;
    }

    // The path must exist and carry text: value() throws when there is none.
    static std::string textAt(std::string_view path) { return shownText(*findByPath(path)).value(); }
};

TEST_F(Shops, EveryItemOfEveryKitchenHasAPictureForEachLevel) {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        for (const KitchenItem& item : kitchenItemsOf(restaurant.number)) {
            for (int level = 1; level <= item.topLevel; ++level) {
                // The check does not end the loops, so one run reports every missing picture
                // instead of the first.
                EXPECT_NO_THROW(loadSprite(upgradePicturePath(restaurant.number, item.id, level)));
            }
        }
    }
}

TEST_F(Shops, AnUpgradeGivesTheNextLevelASecondPanThatCooksFaster) {
    coinsCount.set(1000);
    chooseLevel(kFirstFishLevel);
    open("UpgradeBtn");
    // The price is read off the card before the purchase, so the coin and event checks follow the
    // level data instead of a fixed number.
    const int price = std::stoi(textAt("Item2/Price/Text"));
    press("Item2");
    EXPECT_EQ(textAt("CookingTime/Before"), "8");
    EXPECT_EQ(textAt("CookingTime/After"), "7");

    RecordedEvents& events = script<RecordedEvents>(outside().events);
    pressTwice("Details/UpgradeBtn");
    EXPECT_EQ(coinsCount.get(), 1000 - price) << "the second press buys nothing";
    // A list of exactly one event also shows that the second press reported nothing.
    EXPECT_THAT(events.take(), ElementsAre("New_KitchenUpgrade_Event: Res_Level_Num='2-1' "
                                           "Kitchen_Item_Id='2-2' CoinsSpend=" +
                                           std::to_string(price) + " Kitchen_Fully_Upgrade=false"));
    EXPECT_EQ(findByPath("Item2/Picture")->get<Image>()->sprite, loadSprite("fish/upgrade-C2"));
    open("KitchenUpgrades/Bg/Continue");

    enterKitchen();
    const Handle<CookTimer> first = startFrying();
    // 7 is the time promised under "After"; without the upgrade it would be the 8 shown under
    // "Before".
    EXPECT_NEAR(secondsToCook(first), 7, 0.2);
    // The first fish is cooked but still in its pan. The second fills the new pan and the third
    // finds no room, so the count stays at 2.
    startFrying();
    stepSeconds(1);
    startFrying();
    EXPECT_EQ(countTagged(tags::kMainItem), 2);
}

TEST_F(Shops, ALockedItemIsNotSoldAndShortCoinsLeadToTheStore) {
    chooseLevel(kFirstFishLevel);
    open("UpgradeBtn");
    press("Item1");
    EXPECT_TRUE(isTextShown("This Item is locked"));
    EXPECT_FALSE(isPressable(*findByPath("Details/UpgradeBtn")));

    const int price = std::stoi(textAt("Item0/Price/Text"));
    // One coin short, the upgrade button still answers, but it leads to the offer of coins and
    // takes nothing.
    coinsCount.set(price - 1);
    press("Item0");
    open("Details/UpgradeBtn");
    EXPECT_EQ(coinsCount.get(), price - 1);
    open("BuyCoinsPopUp/Bg/OkBtn");
    press("Coins/Watch");
    // The video pays 50: price - 1 + 50 is price + 49, and the purchase that follows leaves 49.
    ASSERT_TRUE(stepUntil([price] { return coinsCount.get() == price + 49; }));
    open("Store/Bg/Close");
    open("Details/UpgradeBtn");
    EXPECT_EQ(coinsCount.get(), 49);

    coinsCount.set(1000);
    press("Item2");
    press("Details/UpgradeBtn");
    EXPECT_FALSE(findByPath("Recommended")) << "the entree plates are next, and still locked";
    EXPECT_EQ(textAt("ItemInfo/Description"), "Select an item.");
}

TEST_F(Shops, TheFreeStovesNeedNoCoinAndTheLastUpgradeCompletesTheKitchen) {
    chooseLevel(3);
    open("UpgradeBtn");
    EXPECT_EQ(textAt("Item0/Price/Text"), "FREE");
    press("Item0");
    press("Details/UpgradeBtn");
    EXPECT_EQ(UnlockedStoves.get(), 4);

    coinsCount.set(5000);
    // The order is the one the screen recommends. Item5 comes twice because it is two upgrades
    // short of its top, and the kitchen must not count as complete before the last of them.
    for (const std::string item : {"Item1", "Item5", "Item5"}) {
        EXPECT_FALSE(IsKitchenFullyUpgraded[kBreakfastRestaurant].get());
        EXPECT_TRUE(findByPath(item + "/Corner/Recommended")) << item;
        press(item);
        press("Details/UpgradeBtn");
    }
    EXPECT_TRUE(IsKitchenFullyUpgraded[kBreakfastRestaurant].get());
    EXPECT_EQ(textAt("ItemInfo/Description"), "Kitchen Fully Upgraded");
}

TEST_F(Shops, TheUpgradeScreenShowsTheKitchenJustPlayedAndWaitsForItsTutorial) {
    isUpgradeTutCompleted.set(false);
    chooseLevel(kFirstBistroLevel);
    // The selection is changed after the bistro's popup has opened. The screen must follow it and
    // show Kitchen5, the breakfast kitchen, and not Kitchen4, the bistro.
    SelectedRestaurant.set(kBreakfastRestaurant);
    open("UpgradeBtn");
    EXPECT_FALSE(findByPath("Kitchen4"));
    // The tap lands on the item itself, yet nothing may be selected while the tutorial flag is
    // unset.
    tap(picturePoint(*findByPath("Kitchen5/Item0")));
    step(3);
    EXPECT_EQ(textAt("ItemInfo/Description"), "Select an item.");

    int messages = 0;
    // Calls are counted over the closing and the reopening together, so the whole round trip may
    // bring up one message only.
    KitchenUpgrade::Instance->ShowKitchenMessage = [&messages] { ++messages; };
    isUpgradeTutCompleted.set(true);
    SceneRequest::FromGameOverPanel = true;
    open("KitchenUpgrades/Bg/Close");
    step(5);
    open("UpgradeBtn");
    EXPECT_EQ(messages, 1);
    press("Kitchen5/Item0");
    EXPECT_EQ(textAt("Places/After"), "4");
}

TEST_F(Shops, PansAndInstantCookingAreBoughtOnceAndCookAtOnceWithoutBurning) {
    // Two purchases at 25 gems each take 74 to 49 and then to 24, which is one too few for a
    // third.
    diamondsCount.set(74);
    chooseLevel(kFirstBistroLevel);
    RecordedEvents& events = script<RecordedEvents>(outside().events);
    buyAndChoose("Booster01", "B1");
    // The first two events come from the purchase and the last from the press that uses the
    // booster. The level is 30 when counted from zero and 31 as Level_Number.
    EXPECT_THAT(events.take(),
                ElementsAre("Boosters_Use_Event: Booster_Type='Burn_Proof_Pan' "
                            "Action_Performed='Bought_Booster' Level_Number=31",
                            "Daily_Reward_collect_Event: Res_Level_Num='4-1' Highest_Unlock_Level=30 "
                            "Action_Performed=3 Gems_Used=25",
                            "Boosters_Use_Event: Booster_Type='Burn_Proof_Pan' "
                            "Action_Performed='Used_Booster' Level_Number=31"));

    open("Booster02");
    pressTwice("B2/Buy");
    EXPECT_EQ(diamondsCount.get(), 24) << "one gem short of a second one";
    EXPECT_EQ(b_fastCooking.get(), 1);
    open("NotEnoughGems/Bg/OkBtn");
    open("Store/Bg/Close");
    // One bought and one added make two. Both presses that follow fall on the same level, so one
    // booster must remain.
    b_fastCooking.add(1);
    pressTwice("Booster02");
    EXPECT_EQ(b_fastCooking.get(), 1) << "a level takes one";

    enterKitchen();
    const Handle<CookTimer> steak = startFrying();
    EXPECT_LT(secondsToCook(steak), 0.2);
    // The steak is left in the pan long after it is done, which puts the burn-proof pan to the
    // test on top of instant cooking.
    stepSeconds(25);
    EXPECT_FALSE(steak->isDishBurned);
}

TEST_F(Shops, DoubleCreditDoublesTheTakingsOfAWin) {
    diamondsCount.set(30);
    chooseLevel(kFirstBistroLevel, "coins1+time1", {5, 40});
    buyAndChoose("Booster03", "B3");
    EXPECT_EQ(diamondsCount.get(), 0);

    enterKitchen();
    // A drink earns nothing until it can be served, so it is tried about once a second and the
    // presses stop with the first money made. That keeps the takings fixed until the level ends.
    for (int tries = 0; tries < 30 && MainGameController::totalMoneyMade == 0; ++tries) {
        open("Drink1");
    }
    const int takings = MainGameController::totalMoneyMade;
    ASSERT_GT(takings, 0);
    // The coins must start at zero here, since any coin at all is taken as the sign that the win
    // has been paid out.
    ASSERT_TRUE(stepUntil([] { return coinsCount.get() > 0; }, 60));
    EXPECT_EQ(coinsCount.get(), 2 * takings);
}

TEST_F(Shops, CandiesAndCupcakesAreBoughtInTheLevelAndKeepACustomerWaiting) {
    diamondsCount.set(40);
    chooseLevel(kFirstBistroLevel);
    enterKitchen();
    const Handle<CustomerController> customer = awaitCustomer();
    stepSeconds(8);

    open("sB1");
    pressWhileStopped("BuyBoosterPopUp/Bg/OkBtn");
    pressWhileStopped("B6/Buy");
    pressWhileStopped("B7/Buy");
    open("Store/Bg/Close");
    EXPECT_EQ(timeScale(), 1);

    pressTwice("sB1");
    const float patience = customer->currentCustomerPatience;
    // The candy holds patience still for these five seconds but not for the next five, so its
    // effect has to end in between.
    stepSeconds(5);
    EXPECT_EQ(customer->currentCustomerPatience, patience);
    stepSeconds(5);
    // This has to be a real drop, or the rise after the cupcake would prove nothing.
    ASSERT_LT(customer->currentCustomerPatience, patience);

    open("sB2");
    EXPECT_GT(customer->currentCustomerPatience, patience);
    // One sum covers three checks: both boosters are used up and the 40 gems were exactly enough.
    EXPECT_EQ(b_Candies.get() + b_CupCakes.get() + diamondsCount.get(), 0);
}

TEST_F(Shops, ShoppingFromThePauseKeepsTheLevelStoppedUntilItIsResumed) {
    diamondsCount.set(25);
    chooseLevel(kFirstBistroLevel);
    enterKitchen();
    open("PauseBtn");
    // The first "B2/Buy" takes all 25 gems, so the second brings up the popup whose button is
    // pressed next. The video then adds the single gem checked below.
    for (const char* button : {"Booster02", "B2/Info", "BoostersInfoPanel/Bg/OkBtn", "B2/Buy", "B2/Buy",
                               "NotEnoughGems/Bg/OkBtn", "GemsTab"}) {
        pressWhileStopped(button);
    }
    pressWhileStopped("Gems/Watch", 7);
    EXPECT_EQ(diamondsCount.get(), 1);
    pressWhileStopped("Store/Bg/Close");
    // The booster is chosen from the pause, and it must still work on the first food fried after
    // the level resumes.
    pressWhileStopped("Booster02");

    open("Resume");
    EXPECT_EQ(timeScale(), 1);
    EXPECT_LT(secondsToCook(startFrying()), 0.2);
}

TEST_F(Shops, GemsEarnedUnderAnOfferPayForItWithTheLevelStoppedThroughout) {
    // With 0 as the amount for burning, the first food left to burn brings up the message.
    chooseLevel(kFirstBistroLevel, "coins1+burn1", {500, 0});
    enterKitchen();
    startFrying();
    ASSERT_TRUE(stepUntil([] { return static_cast<bool>(findByPath("BurnMsg")); }));
    stepSeconds(1);

    pressWhileStopped("BurnMsg/Bg/Continue");
    pressWhileStopped("BuyGemsPopup/Bg/Watch", 7);
    EXPECT_FALSE(findByPath("BuyGemsPopup"));
    // Going on costs 2 gems and each video pays 1, so after the first video this press leads to
    // the same offer again. The video in the store makes up the second gem.
    pressWhileStopped("BurnMsg/Bg/Continue");
    pressWhileStopped("BuyGemsPopup/Bg/StoreBtn");
    pressWhileStopped("Gems/Watch", 7);
    pressWhileStopped("Store/Bg/Close");
    EXPECT_EQ(diamondsCount.get(), 2);

    // open() is used here because this press is paid for and game time runs again.
    open("BurnMsg/Bg/Continue");
    EXPECT_EQ(diamondsCount.get(), 0);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Shops, OnlyTheOpenTabIsLitAndAStoreWithEffectsOffMakesNoClick) {
    effectsVolumn.set(0);
    goToWorldScreen(*this);
    open("StoreBtn");
    // Plays are counted, not loudness: with effects off the click must not be started at all. The
    // count is taken after the store has opened, so only the tabs matter.
    const int clicks = speaker().timesPlayed("sounds/button");
    for (const std::string opened : {"Gems", "Coins", "Boosters"}) {
        press(opened + "Tab");
        step();
        // All three tabs are checked after each press, so one left lit or left open from the round
        // before is caught too.
        for (const std::string tab : {"Boosters", "Gems", "Coins"}) {
            const bool isOpen = tab == opened;
            EXPECT_EQ(findByPath(tab + "Tab")->get<Image>()->sprite,
                      loadSprite(isOpen ? look::kGoldTile.sprite : look::kBlueTile.sprite))
                << tab << " with " << opened << " open";
            EXPECT_EQ(static_cast<bool>(findByPath("Store/Bg/" + tab)), isOpen)
                << tab << " with " << opened << " open";
        }
    }
    EXPECT_EQ(speaker().timesPlayed("sounds/button"), clicks);
}

TEST_F(Shops, ARewardPanelPaysOnceAndOnlyForAVideoWatchedToItsEnd) {
    ScriptedEngineAds& videos = script<ScriptedEngineAds>(outside().engineAds);
    chooseLevel(kFirstBistroLevel);
    open("Booster01");
    open("B1/Buy");
    for (const VideoResult result : {VideoResult::Failed, VideoResult::Skipped, VideoResult::Finished}) {
        EXPECT_EQ(diamondsCount.get(), 0);
        press("NotEnoughGems/Bg/Watch");
        videos.answer(result);
        // The second answer belongs to no video, so it must pay nothing. The check at the top of
        // the next round would see a gem paid by it, and the final 1 would be a 2.
        videos.answer(VideoResult::Finished);
    }
    EXPECT_EQ(diamondsCount.get(), 1);
}

} // namespace
} // namespace zestivo
