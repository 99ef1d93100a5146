/*
 * Checks how a level is judged and run: reading and comparing targets, the rewards for a win, who
 * comes when, and the ways a level ends or is prolonged. The first tests call the rules directly;
 * the others open a bare level and drive it by serving customers, stepping frames and overwriting
 * the controller's static state. Results are read from that state, from the open panels and from
 * stored preferences, which outlive a level, so tests that play several in a row reset those they
 * compare.
 */
#include "common/popups/animation_ending_event.h"
#include "engine/scene/search.h"
#include "level/controller/level_results.h"
#include "level/popups/out_of_customers.h"
#include "level_fixture.h"

namespace zestivo {
namespace {

using enum MainGameController::GameOverReason;

constexpr LevelTargets kOutOfReach{.coins = 9999};
/// Longer than any level in which nobody is served.
constexpr int kWholeLevelSeconds = 300;

// Rules

TEST(Targets, AreReadFromTheirTextByPosition) {
    // Each name goes with the value at its own position. For nlc the value is passed over, so 7
    // still gives 0.
    EXPECT_EQ(parseTargets("coins1+nlc1", {150, 7}), (LevelTargets{.coins = 150, .nlc = 0}));
    // The unknown name what uses up the 1 at its position, so time1 gets 60, and of the two values
    // for likes the later one stands.
    EXPECT_EQ(parseTargets("what+time1+likes1+likes2", {1, 60, 3, 4}),
              (LevelTargets{.likes = 4, .time = 60}));
    // dishes1 has no second value to take and stays without a target.
    EXPECT_EQ(parseTargets("burn1+dishes1", {0}), LevelTargets{.burn = 0});
}

TEST(Targets, AnyScoreTargetWinsAndTheLastMissedOneIsBlamed) {
    const LevelTargets targets{.coins = 50, .likes = 3, .dishes = 9};
    EXPECT_TRUE(meetsAnyTarget(targets, {.coins = 50}));
    EXPECT_FALSE(meetsAnyTarget(targets, {.coins = 49, .dishes = 8, .likes = 2}));
    // nlc and time are limits and not scores, so 500 coins win nothing without a coin target.
    EXPECT_FALSE(meetsAnyTarget({.nlc = 0, .time = 60}, {.coins = 500}));
    // Coins, likes and dishes are missed at once here; likes is blamed, and when likes is met the
    // blame moves to dishes.
    EXPECT_EQ(missedTarget(targets, {}), LIKES);
    EXPECT_EQ(missedTarget(targets, {.likes = 3}), DISHES);
    EXPECT_EQ(scoreOf(targets, {.coins = 50, .dishes = 9, .likes = 2}), 2);
}

TEST(Rewards, FollowTheScoreAndNeverTakeAStarAway) {
    constexpr StarScores kScores{.twoStars = 60, .threeStars = 90};
    // With the key at 2 stars, 59 gives 1 star and misses it, and 60 gives 2 and wins it. With 3
    // stars before, a score of 10 still reports 3, and a key already held is not won again.
    const std::pair<Win, WinRewards> cases[] = {
        {{.score = 59, .scores = kScores, .starsForKey = 2}, {.stars = 1, .isKeyMissed = true}},
        {{.score = 60, .scores = kScores, .starsForKey = 2}, {.stars = 2, .isKeyWon = true}},
        {{.score = 10, .scores = kScores, .starsBefore = 3, .hasKey = true, .hasDoubleProfit = true},
         {.stars = 3}},
        {{.score = 90, .scores = kScores, .starsBefore = 3, .hasKey = true}, {.stars = 3, .gems = 1}},
        {{.score = 90, .scores = kScores, .coins = 50, .hasDoubleProfit = true},
         {.stars = 3, .isKeyWon = true, .coins = 100, .gems = 1, .extraGems = 2}},
    };
    for (const auto& [win, rewards] : cases) {
        EXPECT_EQ(rewardsOf(win), rewards) << "score " << win.score << ", stars before " << win.starsBefore;
    }
    EXPECT_EQ(fallingPageFor(2, 1), 0);
    EXPECT_EQ(fallingPageFor(40, 9), 4);
    EXPECT_EQ(fallingPageFor(2, 2), std::nullopt);
    EXPECT_EQ(fallingPageFor(30, 0), std::nullopt);
    EXPECT_TRUE(isKeyLessonDue(9, 9));
    EXPECT_FALSE(isKeyLessonDue(10, 9) || isKeyLessonDue(0, 8));
}

// Set-up

TEST_F(BareLevel, BeginsCleanHoweverTheLastOneEnded) {
    const auto leftovers = {prefs::isPatienceFilled,         prefs::isTimerStopped,
                            prefs::isCandiesSelected,        prefs::isCustomerLeaving[2],
                            prefs::DontCallItTwiceForCoins,  prefs::DontCallItTwiceForLikes,
                            prefs::DontCallItTwiceForDishes, prefs::isgameOver};
    for (const FlagKey& flag : leftovers) {
        flag.set(true);
    }
    // This take is left over from before the level. If it survived open, the first take below
    // would already reach the cap of 2.
    Game::capOf(kCookedMainItemId).take();
    prefs::mainIngredientsMaxCounts(kFishRestaurant, 2).set(2);
    open(kFishRestaurant, 0, kOutOfReach);
    for (const FlagKey& flag : leftovers) {
        EXPECT_FALSE(flag.get()) << std::string_view(flag.name);
    }
    EXPECT_FALSE(game().CollectableCoins[2]->isActive());

    LiveItemCap& pans = Game::capOf(kCookedMainItemId);
    pans.take();
    EXPECT_TRUE(pans.CanCreate);
    pans.take();
    EXPECT_FALSE(pans.CanCreate);
    // After the release one item is live. BeforeRaise compares that 1 with the cap of 2 and then
    // counts the new item, so CanCreate stays true although two are live again.
    pans.release();
    pans.take(LiveItemCap::Compare::BeforeRaise);
    EXPECT_TRUE(pans.CanCreate);
}

// Who comes when

TEST_F(BareLevel, ANewDishHasItsFirstCustomerAloneOnce) {
    open(kFishRestaurant, GameData::unlockAppetizerAtLevel, kOutOfReach);
    const Customer first = seatedCustomer();
    wait(10);
    EXPECT_EQ(customersPresent(), 1);
    serveAll(first);
    EXPECT_TRUE(waitFor([] { return customersPresent() == 2; }, 2));

    // The first opening has introduced the dish, so the same level now fills up without holding
    // anyone back.
    open(kFishRestaurant, GameData::unlockAppetizerAtLevel, kOutOfReach);
    EXPECT_TRUE(waitFor([] { return customersPresent() == 3; }, 4));
}

TEST_F(BareLevel, EveryWalkThroughGetsTwoPatientCustomersWhoThawWhenItEnds) {
    for (const int restaurant :
         {kBreakfastRestaurant, kBreakfastRestaurant, kBreakfastRestaurant, kFishRestaurant}) {
        open(restaurant, 0, kOutOfReach);
        // The gate belongs to the scene, so it can be switched only after open has built it.
        tutorialOf(restaurant).isTutorialActive = true;
        wait(40);
        ASSERT_EQ(customersPresent(), 2);
        const Customer customer = seatedCustomer();
        EXPECT_EQ(customer->currentCustomerPatience, GameData::CustomerPatienceNormal);

        tutorialOf(restaurant).isTutorialActive = false;
        wait(3);
        EXPECT_LT(customer->currentCustomerPatience, GameData::CustomerPatienceNormal);
    }
}

TEST_F(BareLevel, ALessonWhoseCustomersHaveGoneGetsAnother) {
    open(kDonutRestaurant, 0, kOutOfReach);
    tutorialOf(kDonutRestaurant).isTutorialActive = true;
    for (int served = 0; served < 3; ++served) {
        const Customer customer = seatedCustomer();
        // Without this stop serveAll would go through an empty handle when nobody comes.
        ASSERT_TRUE(customer) << served;
        serveAll(customer);
    }
}

TEST_F(BareLevel, ThreeStarsCloseTheDoorsOnlyForAsLongAsTheyHold) {
    open(kFishRestaurant, 0, {.coins = 50});
    ASSERT_TRUE(seatedCustomer());
    Game::totalMoneyMade = kThreeStarScore;
    wait(12);
    EXPECT_EQ(customersPresent(), 1);
    // The next customer was already due and held back only by the score of 90, so two frames at 40
    // are enough for the arrival.
    Game::totalMoneyMade = 40;
    step(2);
    EXPECT_EQ(customersPresent(), 2);
}

// Endings

TEST_F(BareLevel, AWinStoresItsStarsKeyCoinsAndUnlocks) {
    // The medal won here is the tenth, which opens the fish restaurant. A stored -1 marks a locked
    // level and 0 an open one without stars.
    prefs::Medals.set(9);
    prefs::RateCounter.set(1);
    prefs::restaurantAndLevels(kBreakfastRestaurant, 4).set(-1);
    prefs::restaurantAndLevels(kFishRestaurant, 0).set(-1);
    registerTemplate("Sbr_RatePopUp", [](Object&) {});
    open(kBreakfastRestaurant, 3, {.coins = 80, .burn = 0});
    while (Game::totalMoneyMade < kThreeStarScore) {
        serveAll(seatedCustomer());
    }
    ASSERT_TRUE(waitFor([] { return game().isFinishing(); }));
    EXPECT_FALSE(game().pauseBtn->isActive());
    // A burn target is set, yet no offer may interrupt an ending that is under way.
    EXPECT_FALSE(game().offerContinue(BURN));

    ASSERT_TRUE(waitForPanel(panels::kWin));
    EXPECT_EQ(prefs::restaurantAndLevels(kBreakfastRestaurant, 3).get(), 3);
    EXPECT_EQ(prefs::restaurantAndLevels(kBreakfastRestaurant, 4).get(), 0);
    EXPECT_EQ(prefs::HighestLevelUnlocked.get(), 4);
    EXPECT_TRUE(prefs::isMedalCollected[3].get());
    EXPECT_EQ(prefs::latestUnlockedRestaurant.get(), kFishRestaurant);
    EXPECT_EQ(prefs::restaurantAndLevels(kFishRestaurant, 0).get(), 0);
    EXPECT_EQ(prefs::coinsCount.get(), *Game::totalMoneyMade);
    EXPECT_EQ(prefs::diamondsCount.get(), 1);
    EXPECT_EQ(prefs::LederBoardScore.get(), 1);

    EXPECT_FALSE(findObject("Sbr_RatePopUp(copy)"));
    // The rating popup waits for this flag, so it does not appear together with the win panel.
    AnimationEndingEvent::isanimationFinished = true;
    wait(0.1f);
    EXPECT_TRUE(findObject("Sbr_RatePopUp(copy)"));
}

TEST_F(BareLevel, AnEarlyLevelIsLostWhenItsCustomersRunOutAndStillBanksItsCoins) {
    open(kBreakfastRestaurant, 0, kOutOfReach);
    serveAll(seatedCustomer());
    ASSERT_TRUE(waitForPanel(panels::kLose, kWholeLevelSeconds));
    EXPECT_EQ(*Game::gameoverReason, COINS);
    EXPECT_EQ(prefs::coinsCount.get(), 12);
    EXPECT_EQ(prefs::restaurantAndLevels(kBreakfastRestaurant, 0).get(), 0);
}

TEST_F(BareLevel, AGameClosedBeforeTheResultPopupKeepsTheResult) {
    struct Ending {
        int level;
        LevelTargets targets;
        /// Just short of the popup: a win's celebration and closing, a loss's closing.
        float secondsToClose;
        int stars;
        bool hasKey;
    };
    const Ending endings[] = {
        {.level = 3, .targets = {.coins = 80}, .secondsToClose = 5.4f, .stars = 3, .hasKey = true},
        {.level = 0, .targets = kOutOfReach, .secondsToClose = 1.4f, .stars = 0, .hasKey = false},
    };
    for (const Ending& ending : endings) {
        prefs::coinsCount.set(0);
        prefs::restaurantAndLevels(kBreakfastRestaurant, ending.level).set(0);
        open(kBreakfastRestaurant, ending.level, ending.targets);
        serveAll(seatedCustomer());
        while (ending.stars == kMostStars && Game::totalMoneyMade < kThreeStarScore) {
            serveAll(seatedCustomer());
        }
        ASSERT_TRUE(waitFor([] { return game().isFinishing(); }, kWholeLevelSeconds));
        // Taken before the restart, after which the result has to come from stored preferences.
        const int earned = Game::totalMoneyMade;
        wait(ending.secondsToClose);
        ASSERT_FALSE(isOpen(panels::kWin) || isOpen(panels::kLose));

        restart();
        EXPECT_EQ(prefs::restaurantAndLevels(kBreakfastRestaurant, ending.level).get(), ending.stars);
        EXPECT_EQ(prefs::isMedalCollected[ending.level].get(), ending.hasKey);
        EXPECT_EQ(prefs::coinsCount.get(), earned) << "level " << ending.level;
    }
}

TEST_F(BareLevel, TheSeventhLevelAsksMoreForThreeStarsUntilItIsFinishedOnce) {
    constexpr int kSeventhLevel = 6;
    constexpr int kFirstFinishThreeStarScore = 550;
    struct Finish {
        int level;
        bool wasFinished;
        int score;
        /// 0 for a loss.
        int stars;
    };
    const Finish finishes[] = {
        {kSeventhLevel, false, kFirstFinishThreeStarScore - 1, 2},
        {kSeventhLevel, false, kFirstFinishThreeStarScore, 3},
        {kSeventhLevel, true, kThreeStarScore, 3},
        {kSeventhLevel - 1, false, kThreeStarScore, 3},
        {kSeventhLevel, false, kTwoStarScore - 1, 0},
    };
    for (const Finish& finish : finishes) {
        prefs::OurScameWorked.set(finish.wasFinished);
        // Stars are never lowered, so the 3 from an earlier case would hide the 0 expected from
        // the last one.
        prefs::restaurantAndLevels(kBreakfastRestaurant, finish.level).set(0);
        open(kBreakfastRestaurant, finish.level, {.coins = kTwoStarScore});
        Game::totalMoneyMade = finish.score;
        // As the clock does when the time is up.
        Game::gameIsFinished = true;
        step();
        EXPECT_EQ(prefs::restaurantAndLevels(kBreakfastRestaurant, finish.level).get(), finish.stars)
            << "level " << finish.level << ", score " << finish.score;
        // A first finish of the seventh level sets the flag even when it is a loss, as with 59 in
        // the last case; the level before it leaves the flag alone.
        EXPECT_EQ(prefs::OurScameWorked.get(), finish.wasFinished || finish.level == kSeventhLevel);
    }
}

TEST_F(BareLevel, CustomersRunningOutAreMetWithAnOfferFromTheSixthLevelOn) {
    constexpr int kFirstLevelWithOffer = 5;
    for (const int level : {kFirstLevelWithOffer - 1, kFirstLevelWithOffer}) {
        open(kBreakfastRestaurant, level, kOutOfReach);
        ASSERT_TRUE(waitFor([] { return isOpen(panels::kMoreCustomersOffer) || isOpen(panels::kLose); },
                            kWholeLevelSeconds));
        EXPECT_EQ(isOpen(panels::kMoreCustomersOffer), level == kFirstLevelWithOffer) << "level " << level;
    }
}

TEST_F(BareLevel, ALaterLevelOffersThreeMoreCustomersOnce) {
    prefs::diamondsCount.set(25);
    open(kFishRestaurant, 0, kOutOfReach);
    ASSERT_TRUE(waitForPanel(panels::kMoreCustomersOffer, kWholeLevelSeconds));
    Object& panel = *game().panel(panels::kMoreCustomersOffer);
    // The fixture's panels are bare, so the offer's component and its backdrop are added here, and
    // a frame runs before the button is pressed.
    OutOfCustomers& offer = panel.add<OutOfCustomers>();
    offer.BlackBg = panel.addChild("BlackBg");
    step();
    offer.onOkBtn();

    EXPECT_EQ(seatedCustomer()->customerOrder, std::vector<std::string>{"D"});
    ASSERT_TRUE(waitForPanel(panels::kLose, kWholeLevelSeconds));
    // Five customers of the level and the three bought ones all leave unserved. The second
    // shortage leads to the lose panel and not to another offer.
    EXPECT_EQ(prefs::totalLossCustomer.get(), 5 + 3);
}

TEST_F(BareLevel, EndsEvenUnderALessonThatHasStoppedTheClock) {
    for (const int coins : {10, 9999}) {
        open(kBreakfastRestaurant, 0, {.coins = coins, .time = 60});
        game().PauseTimeDuringTutorial();
        tutorialOf(kBreakfastRestaurant).isTutorialActive = true;
        // seatedCustomer comes back empty once nobody sits down for 30 seconds, which ends the
        // loop. The stopped clock cannot end the level, so running out of customers has to.
        while (const Customer customer = seatedCustomer()) {
            serveAll(customer);
        }
        EXPECT_TRUE(isOpen(coins == 10 ? panels::kWin : panels::kLose));
    }
}

// Offers and boosters

TEST_F(BareLevel, TheLastSecondOffersMoreTime) {
    // More time costs 20 gems: the first purchase leaves 19, one too few for another.
    prefs::diamondsCount.set(39);
    open(kFishRestaurant, 0, {.coins = 9999, .time = 5});
    ASSERT_TRUE(waitForPanel(panels::kAddTimeOffer));
    game().OnAddTimePopupButtons("AddTime");
    game().OnAddTimePopupButtons("AddTime");
    EXPECT_FALSE(isOpen(panels::kBuyGems)) << "a second press buys nothing";
    ASSERT_TRUE(waitForPanel(panels::kAddTimeOffer, 31));
    // The first offer comes at second 4 of 5. The 30 seconds bought move the limit to 35, so the
    // next comes at 34; the scene's clock stands still while the offer is open.
    EXPECT_NEAR(sceneSeconds(), 34, 0.1);

    game().OnAddTimePopupButtons("AddTime");
    EXPECT_TRUE(isOpen(panels::kBuyGems) && isOpen(panels::kAddTimeOffer));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(prefs::diamondsCount.get(), 19);
    game().OnAddTimePopupButtons("Close");
    EXPECT_TRUE(waitForPanel(panels::kLose));
}

TEST_F(BareLevel, SecondChancesAlternateInPriceAndARefusalEndsTheLevel) {
    prefs::diamondsCount.set(10);
    open(kFishRestaurant, 0, {.coins = 50, .nlc = 0, .trash = 0});
    EXPECT_FALSE(game().offerContinue(BURN));
    // The prices run 2, 5, 2, 5: 10 gems become 8, 3 and 1, and the fourth price, too high for 1
    // gem, takes nothing and opens the gem panel.
    for (const int gemsLeft : {8, 3, 1, 1}) {
        prefs::TrashedDishes.set(1);
        step();
        EXPECT_TRUE(isOpen(panels::kTrashOffer));
        game().ContinueWithGems();
        EXPECT_EQ(prefs::diamondsCount.get(), gemsLeft);
    }
    EXPECT_TRUE(isOpen(panels::kBuyGems));
    prefs::diamondsCount.set(5);
    game().ContinueWithGems();

    ASSERT_TRUE(waitForPanel(panels::kLostCustomerOffer, 40));
    EXPECT_EQ(timeScale(), 0);
    // Refusing the offer ends the level by its targets, so having the 50 coins turns the end into
    // a win.
    Game::totalMoneyMade = 50;
    game().HideGameFinishMsg();
    EXPECT_TRUE(waitForPanel(panels::kWin)) << "the target was met";
}

TEST_F(BareLevel, BoostersHoldPatienceAndTheClock) {
    open(kFishRestaurant, 0, {.coins = 9999, .time = 100});
    const Customer customer = seatedCustomer();
    game().FreezeCustomerPatience();
    EXPECT_TRUE(isOpen(panels::kBuyBoosters));

    prefs::b_Candies.set(4);
    game().StartCandies();
    // Patience is still full at 9.9 seconds but down by more than 3 at 14.9, so the hold ends
    // between the two.
    wait(9.9f);
    EXPECT_EQ(prefs::b_Candies.get(), 4);
    EXPECT_EQ(customer->currentCustomerPatience, customer->customerPatience);
    wait(5);
    EXPECT_LT(customer->currentCustomerPatience, customer->customerPatience - 3);

    prefs::b_CupCakes.set(1);
    game().FillCustomerPatience();
    wait(0.5f);
    EXPECT_EQ(customer->currentCustomerPatience, customer->customerPatience);

    prefs::diamondsCount.set(2);
    game().FreezeTime();
    wait(21);
    // gameTimer is the level's time limit and not the time left: it has risen from 100 to 140
    // although over 36 seconds have gone by.
    EXPECT_NEAR(*Game::gameTimer, 140, 0.1);
    EXPECT_FALSE(prefs::isTimerStopped.get() || prefs::isPatienceFilled.get());
}

} // namespace
} // namespace zestivo
