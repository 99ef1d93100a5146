/*
 * Compares the texts behind the saved keys with texts written down here, one by one for single
 * keys and by rule for numbered families. The first test walks a plain table of pairs. The second
 * describes each family as a `Family`, a grid with a pattern, and has `textAt` work out what each
 * cell should say before asking the game's own key. The keys are only asked for their names:
 * nothing is saved or loaded, so the tests need no engine and can run in either order.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/shared_preferences.h"

// The texts that the saved state is stored under, typed out as the save format has them. A player's progress
// is found again only under the very same text, misspellings included.

namespace zestivo {
namespace {

using namespace SharedPreferences;

// A key's C++ name and its text are separate things and may differ. `HighestLevelUnlocked` is
// stored as HighestUnlockedLevel, `FirstTimePlay` as 1stTimePlay, and `isFirstAppatizerServed` as
// isAppatizerServed. Renaming a variable therefore does no harm as long as its text stays. A new
// single key needs a row of its own, since nothing here notices a key that has none.
TEST(KeyTexts, KeepTheTextsOfTheSaveFormat) {
    // The texts are literals and are not derived from the variable names, because a derived text
    // would change along with a rename and the test would still pass. `isCoinsCollected` and
    // `isCustomerLeaving` stand here and not among the families, although they are numbered in
    // code: their texts count in words, First, Second, Third and Forth, which a pattern with a
    // number cannot produce. The last of these words is spelt without a u, and has to stay so.
    const std::pair<KeyName, std::string_view> cases[] = {
        // Selection, navigation and the first run
        {SelectedRestaurant.name, "SelectedRestaurant"},
        {SelectedLevel.name, "SelectedLevel"},
        {SelectedLevelOrg.name, "SelectedLevelOrg"},
        {latestUnlockedRestaurant.name, "latestUnlockedRestaurant"},
        {HighestLevelUnlocked.name, "HighestUnlockedLevel"},
        {LastWonLevel.name, "LastWonLevel"},
        {CurrentScene.name, "CurrentScene"},
        {DirectToGamePlay.name, "DirectToGamePlay"},
        {MissingLevelIndex.name, "MissingLevelIndex"},
        {FindKeyPressed.name, "FindKeyPressed"},
        {FromMissingMedalLevelTutorial.name, "FromMissingMedalLevelTutorial"},
        {FromKitchenUpgrade.name, "FromKitchenUpgrade"},
        {NoCallDubara.name, "NoCallDubara"},
        {NewResUnlocked.name, "NewResUnlocked"},
        {NewResUnlockedAlready.name, "NewResUnlockedAlready"},
        {HasGameEnded.name, "HasGameEnded"},
        {EndGamePopupDisplayed.name, "EndGamePopupDisplayed"},
        {allLevelsOfRestaurantsInitiallyLocked.name, "allLevelsOfRestaurantsInitiallyLocked"},
        {FirstTimePlay.name, "1stTimePlay"},
        {FirstLevelCounter.name, "FirstLevelCounter"},
        // Currencies, lifetime totals and the kitchen
        {coinsCount.name, "coinsCount"},
        {diamondsCount.name, "diamondsCount"},
        {xpCount.name, "xpCount"},
        {Medals.name, "Medals"},
        {totalAchievementsGot.name, "totalAchievementsGot"},
        {totalCustomersServed.name, "totalCustomersServed"},
        {totalLevelsWon.name, "totalLevelsWon"},
        {totalDrinksSold.name, "totalDrinksSold"},
        {totalDishesSold.name, "totalDishesSold"},
        {totalCoinsEarned.name, "totalCoinsEarned"},
        {totalTipEarned.name, "totalTipEarned"},
        {totalLossCustomer.name, "totalLossCustomer"},
        {totalDishesBurnt.name, "totalDishesBurnt"},
        {LederBoardScore.name, "LederBoardScore"},
        {UnlockedTrays.name, "UnlockedTrays"},
        {UnlockedStoves.name, "UnlockedStoves"},
        {NotAgain.name, "NotAgain"},
        {isD1Enabled.name, "isD1Enabled"},
        {isD2Enabled.name, "isD2Enabled"},
        {isD3Enabled.name, "isD3Enabled"},
        // The level being played
        {isCoinsCollected[0].name, "FirstCoinsCollected"},
        {isCoinsCollected[1].name, "SecondCoinsCollected"},
        {isCoinsCollected[2].name, "ThirdCoinsCollected"},
        {isCoinsCollected[3].name, "ForthCoinsCollected"},
        {isCustomerLeaving[0].name, "FirstCustomerLeaving"},
        {isCustomerLeaving[1].name, "SecondCustomerLeaving"},
        {isCustomerLeaving[2].name, "ThirdCustomerLeaving"},
        {isCustomerLeaving[3].name, "ForthCustomerLeaving"},
        {GameContinueCounter.name, "GameContinueCounter"},
        {isGameCompleted.name, "isGameCompleted"},
        {isPatienceFreezed.name, "isPatienceFreezed"},
        {isPatienceFilled.name, "isPatienceFilled"},
        {isTimerStopped.name, "isTimerStopped"},
        {NoOfRemainingCustomers.name, "NoOfRemainingCustomers"},
        {OutOfCustomersPurchased.name, "OutOfCustomersPurchased"},
        {LikesFromCustomers.name, "LikesFromCustomers"},
        {TrashedDishes.name, "TrashedDishes"},
        {BurnedDishes.name, "BurnedDishes"},
        {SoldDishes.name, "SoldDishes"},
        {ActiveDishID.name, "ActiveDishID"},
        {ActiveStoveID.name, "ActiveStoveID"},
        {MainDishPart01Counter.name, "MainDishPart01Counter"},
        {MainDishPart02Counter.name, "MainDishPart02Counter"},
        {AppetizerPart01Counter.name, "AppetizerPart01Counter"},
        {AppetizerPart02Counter.name, "AppetizerPart02Counter"},
        {gameLoosCounter.name, "gameLoosCounter"},
        {OurScameWorked.name, "OurScameWorked"},
        {RewardType.name, "RewardType"},
        {isDishTwoActive.name, "isDishTwoActive"},
        {isDrinkReady.name, "isDrinkReady"},
        {isCookieFrying.name, "isCookieFrying"},
        {isgameOver.name, "isgameOver"},
        {PopupAlreadyCalled.name, "PopupAlreadyCalled"},
        {CheckForTutorial.name, "CheckForTutorial"},
        {CustomerCount.name, "CustomerCount"},
        {lastCustomer.name, "lastCustomer"},
        {NotAgainCall.name, "NotAgainCall"},
        {MissingMedalLevel.name, "MissingMedalLevel"},
        {forAchievements.name, "forAchievements"},
        {UpgradeClicked.name, "UpgradeClicked"},
        {DontCallItTwiceForCoins.name, "DontCallItTwiceForCoins"},
        {DontCallItTwiceForLikes.name, "DontCallItTwiceForLikes"},
        {DontCallItTwiceForDishes.name, "DontCallItTwiceForDishes"},
        {LastRestaurant.name, "LastRestaurant"},
        {title.name, "title"},
        {PosX.name, "PosX"},
        {PosY.name, "PosY"},
        {PosZ.name, "PosZ"},
        {drinksold.name, "drinksold"},
        {Reward.name, "Reward"},
        {canMoveToOven1.name, "canMoveToOven1"},
        {canMoveToOven3.name, "canMoveToOven3"},
        // Boosters
        {b_BurnProofPans.name, "b_BurnProofPans"},
        {b_Candies.name, "b_Candies"},
        {b_CupCakes.name, "b_CupCakes"},
        {b_fastCooking.name, "b_fastCooking"},
        {b_DoubleProfit.name, "b_DoubleProfit"},
        {isBurnProofPanSelected.name, "isBurnProofPanSelected"},
        {isCandiesSelected.name, "isCandiesSelected"},
        {isCupCakeSelected.name, "isCupCakeSelected"},
        {isFastCookingSelected.name, "isFastCookingSelected"},
        {isDoubleProfitSelected.name, "isDoubleProfitSelected"},
        // Tutorials and one-time hints
        {canShowWelcomeMessage.name, "canShowWelcomeMessage"},
        {CanShowFirstMedalMissingTutorial.name, "CanShowFirstMedalMissingTutorial"},
        {canShowMedalTutorial.name, "canShowMedalTutorial"},
        {canShowLifeTutorial.name, "canShowLifeTutorial"},
        {canShowUpgradeTutorial.name, "canShowUpgradeTutorial"},
        {TargetTutForFirstTime.name, "TargetTutForFirstTime"},
        {FastFoodUnlocked.name, "FastFoodUnlocked"},
        {isStoryFinished.name, "isStoryFinished"},
        {isUpgradeTutCompleted.name, "isUpgradeTutCompleted"},
        {isPauseTutCompleted.name, "isPauseTutCompleted"},
        {isLikesTutCompleted.name, "isLikesTutCompleted"},
        {isRes08SideDishTutDone.name, "isRes08SideDishTutDone"},
        {ToppingsTutorialCompleted.name, "ToppingsTutorialCompleted"},
        {AchievementTutorial.name, "AchievementTutorial"},
        {FirstAchievement.name, "FirstAchievement"},
        {FirstDishBurned.name, "FirstDishBurned"},
        {FirstCustomer.name, "FirstCustomer"},
        {isFirstAppatizerServed.name, "isAppatizerServed"},
        {isFirstMD1TopingServed.name, "isMD1TopingServed"},
        {isFirstAD1TopingServed.name, "isAD1TopingServed"},
        {isFirstMD2TopingServed.name, "isMD2TopingServed"},
        {isFirstFirstSideOrderServed.name, "isFirstSideOrderServed"},
        {isFirstRes5D2TopingServed.name, "isRes5D2TopingServed"},
        {isFirstRes5D3TopingServed.name, "isRes5D3TopingServed"},
        {isFirstRes5D4TopingServed.name, "isRes5D4TopingServed"},
        // Achievements
        {AchievementsGotNow.name, "AchievementsGotNow"},
        {CollectableAchievements.name, "CollectableAchievements"},
        {AchievementsMessageFB.name, "AchievementsMessageFB"},
        {A_10Customer.name, "A_10Customer"},
        {A_1000Customer.name, "A_1000Customer"},
        {A_30Levels.name, "A_30Levels"},
        {A_50Levels.name, "A_50Levels"},
        {A_70Levels.name, "A_70Levels"},
        {A_90Levels.name, "A_90Levels"},
        {A_110Levels.name, "A_110Levels"},
        {A_10Drinks.name, "A_10Drinks"},
        {A_100Drinks.name, "A_100Drinks"},
        {A_1000Drinks.name, "A_1000Drinks"},
        {A_10Dishes.name, "A_10Dishes"},
        {A_100Dishes.name, "A_100Dishes"},
        {A_500Dishes.name, "A_500Dishes"},
        {A_1000Dishes.name, "A_1000Dishes"},
        {A_100Coins.name, "A_100Coins"},
        {A_1000Coins.name, "A_1000Coins"},
        {A_10000Coins.name, "A_10000Coins"},
        {A_100Tips.name, "A_100Tips"},
        {A_500Tips.name, "A_500Tips"},
        {A_1000Tips.name, "A_1000Tips"},
        {A_1LoseCust.name, "A_1LoseCust"},
        {A_10LoseCust.name, "A_10LoseCust"},
        {A_50LoseCust.name, "A_50LoseCust"},
        {A_10BurntDishes.name, "A_10BurntDishes"},
        {A_50BurntDishes.name, "A_50BurntDishes"},
        // The daily reward and lives
        {DateOfExit.name, "DateOfExit"},
        {DateForClaimReward.name, "DateForClaimReward"},
        {DateForNextReward.name, "DateForNextReward"},
        {CanReciveDailyReward.name, "CanReciveDailyReward"},
        {DailyRewardCounter.name, "DailyRewardCounter"},
        {NoOfMaximumLife.name, "NoOfMaximumLife"},
        {NoOfSecondsForLife.name, "NoOfSecondsForLife"},
        {Lifes.name, "Lifes"},
        {Lauched.name, "Lauched"},
        // Sound and the app
        {ISVolumeOff.name, "ISVolumeOff"},
        {ISMusicOff.name, "ISMusicOff"},
        {musicVolumn.name, "musicVolumn"},
        {effectsVolumn.name, "effectsVolumn"},
        {GameTitle.name, "GameTitle"},
        {packageURL.name, "packageURL"},
        {EmailPageLink.name, "EmailPageLink"},
        {PlayCount.name, "PlayCount"},
        {Screen_shot.name, "Screen_shot"},
        {FBLogin.name, "FBLogin"},
        {FBPoupatStart.name, "FBPoupatStart"},
        // Rating, consent, ads and the remote settings
        {CanRate.name, "CanRate"},
        {RateCounter.name, "RateCounter"},
        {ComparableRateCounter.name, "ComparableRateCounter"},
        {Rewarded_Rate_Ios.name, "Rewarded_Rate_Ios"},
        {RateUs.name, "RateUs"},
        {SBR_coins.name, "SBR_coins"},
        {didSBRFinish.name, "didSBRFinish"},
        {ShowPolicyPopup.name, "ShowPolicyPopup"},
        {PolicyPopupApear.name, "PolicyPopupApear"},
        {ADsForFirstTime.name, "ADsForFirstTime"},
        {StoreReward.name, "StoreReward"},
        {AdsCounter.name, "AdsCounter"},
        {AdsCounterComp.name, "AdsCounterComp"},
        {AdsPrefAtGameWin.name, "AdsPrefAtGameWin"},
        {PauseAdsCounter.name, "PauseAdsCounter"},
        {GameLoosPauseAdsCounter.name, "GameLoosPauseAdsCounter"},
        {RewardedAdsCounter.name, "RewardedAdsCounter"},
        {Placement1Ads.name, "Placement1Ads"},
        {Placement2Ads.name, "Placement2Ads"},
        {Placement3Ads.name, "Placement3Ads"},
        {AppLovin_ID.name, "AppLovin_ID"},
        {AdMobApp_ID.name, "AdMobApp_ID"},
        {AdMobInterstitial_ID.name, "AdMobInterstitial_ID"},
        {AdMobRewarded_ID.name, "AdMobRewarded_ID"},
        {EngineAdService_ID.name, "EngineAdService_ID"},
        {ChartBoostApp_ID.name, "ChartBoostApp_ID"},
        {ChartBoostSig_ID.name, "ChartBoostSig_ID"},
    };
    // No trace is needed here: a failure prints both texts, and the expected one is enough to find
    // the row.
    for (const auto& [name, text] : cases) {
        // A string view compares the characters and not the addresses. EXPECT lets the loop go on
        // after a mismatch, so a single run lists all the texts that differ.
        EXPECT_EQ(std::string_view(name), text);
    }
}

/// A numbered family of keys, as a grid of rows by columns; a family that is not by restaurant has one row.
struct Family {
    // Only tells the families apart in a failure message; it takes no part in a comparison.
    const char* what;
    // Asks the game for the key of one cell, with row and column both counted from 0. A family
    // with a single row is always asked for row 0 and ignores it. The type is `std::function`
    // because the lambdas differ: those written out in the table capture nothing, while those from
    // `oneRowOf` carry a copy of their family.
    std::function<KeyName(int row, int column)> keyAt;
    /// How many columns the game's family has.
    int columnsInGame;
    // For a family by restaurant the row is the restaurant's number and appears in the text
    // unchanged, so nine rows end at r8. Unlike the columns, the rows are not compared with a
    // count from the game.
    int rows;
    // How many columns the save format has, written down here apart from `columnsInGame`, so that
    // a family that grows or shrinks in the game shows up as a difference between the two.
    int columns;
    /// With the row as {0} and the column's number as {1}.
    const char* pattern;
    /// The number that the first column has in the texts.
    int firstNumber;
    /// The texts that break the pattern, by row and column.
    std::map<std::pair<int, int>, std::string> exceptions;
    // The text of row 0, column 0, typed in full. Together with `last` it is a check that does not
    // depend on the pattern, so a mistake in the pattern or in `firstNumber` cannot hide a wrong
    // key.
    std::string first;
    // The text of the highest row and column. Where it ends depends on where the numbers start:
    // 150 columns from 0 end at m149, but 25 columns from 1 end at AppstoreAchi25.
    std::string last;
};

// Works out the text that a cell should have; an exception goes before the pattern. In
// `drinksMaxCounts` row 8, column 2 gives r8drink3, because the column is counted from 0 and the
// text from 1. In `CookingTimeUpgrade` row 1, column 0 is an exception and gives r1item1, while
// row 1, column 3 is not and gives r1dish4.
std::string textAt(const Family& family, int row, int column) {
    // Exceptions are looked up by the cell's position, not by the number in its text: the one that
    // reads r1item1 is filed under row 1, column 0.
    const auto exception = family.exceptions.find({row, column});
    if (exception != family.exceptions.end()) {
        return exception->second;
    }
    // The pattern comes from a table and is not a constant here, so `fmt::runtime` is needed to
    // pass it, and a malformed one would throw when the test runs. A pattern may leave an argument
    // out: r{0}sideOrder_new uses the row alone, and m{1} the column alone. The first number is
    // added to the column only, never to the row.
    return fmt::format(fmt::runtime(family.pattern), row, column + family.firstNumber);
}

// Two descriptions of each family guard one another. The corner texts are typed in full but cover
// two cells; the pattern covers the whole grid but could itself be wrong. A family passes only if
// the game's keys agree with both and its column count is the expected one.
TEST(KeyTexts, NumberTheirFamiliesAsTheSaveFormatDoes) {
    // The base for families that have one key for each restaurant. They are laid out as a single
    // row whose columns are the restaurants, so the restaurant is {1} in their patterns, whereas
    // in the larger grids it is {0}. With the first number at 0, the column goes into the text as
    // it is.
    const Family byRestaurant{.rows = 1, .columns = kRestaurantNumbers, .firstNumber = 0};
    // Makes the `Family` for one such set of keys, so that each needs only its name, its pattern
    // and its two corner texts. `isStopedForRes`, for example, becomes one row that runs from
    // isStopedForRes0 to isStopedForRes8. The family is taken as `auto`, which leaves room for
    // sets of different types, as long as they have an index operator and a `size`.
    const auto oneRowOf = [&](const char* what, auto family, const char* pattern, std::string first,
                              std::string last) {
        // Works on a copy, so the base stays as it is for the next call. The copy also brings an
        // empty list of exceptions, so these families must follow their pattern without a break.
        Family row = byRestaurant;
        row.what = what;
        // The family is captured by value because the lambda lives on in the returned `Family`,
        // after this function's parameter has gone; a captured reference would dangle. The row is
        // left unnamed, as there is only row 0.
        row.keyAt = [family](int, int column) { return family[column].name; };
        // The game's own size, which the loop below compares with `kRestaurantNumbers`. A family
        // that was not extended along with the restaurants fails there.
        row.columnsInGame = family.size;
        row.pattern = pattern;
        row.first = std::move(first);
        row.last = std::move(last);
        return row;
    };
    // Two families break their pattern. In `CookingTimeUpgrade` restaurant 1 says item in place of
    // dish, but only in its first three columns; the fourth is r1dish4 again. `TutLevelScreen`
    // leaves out the number 25, so its columns 25 to 29 are stored as 26 to 30, and its 30 keys
    // end at TutLevelScreen30 although they start from 0. A new exception has to be listed by the
    // code's row and column. Where a pattern has no {1}, as in `NewSideOrderMaxCounts`, the first
    // number has no effect.
    const Family families[] = {
        {.what = "restaurantAndLevels",
         .keyAt = [](int row, int column) { return restaurantAndLevels(row, column).name; },
         .columnsInGame = restaurantAndLevels.columns,
         .rows = kRestaurantNumbers,
         .columns = 20,
         .pattern = "r{0}l{1}",
         .firstNumber = 0,
         .first = "r0l0",
         .last = "r8l19"},
        {.what = "mainIngredientsMaxCounts",
         .keyAt = [](int row, int column) { return mainIngredientsMaxCounts(row, column).name; },
         .columnsInGame = mainIngredientsMaxCounts.columns,
         .rows = kRestaurantNumbers,
         .columns = 4,
         .pattern = "r{0}mainIng{1}",
         .firstNumber = 1,
         .first = "r0mainIng1",
         .last = "r8mainIng4"},
        {.what = "CookingTimeUpgrade",
         .keyAt = [](int row, int column) { return CookingTimeUpgrade(row, column).name; },
         .columnsInGame = CookingTimeUpgrade.columns,
         .rows = kRestaurantNumbers,
         .columns = 4,
         .pattern = "r{0}dish{1}",
         .firstNumber = 1,
         .exceptions = {{{1, 0}, "r1item1"}, {{1, 1}, "r1item2"}, {{1, 2}, "r1item3"}},
         .first = "r0dish1",
         .last = "r8dish4"},
        {.what = "NewSideOrderMaxCounts",
         .keyAt = [](int row, int column) { return NewSideOrderMaxCounts(row, column).name; },
         .columnsInGame = NewSideOrderMaxCounts.columns,
         .rows = kRestaurantNumbers,
         .columns = 1,
         .pattern = "r{0}sideOrder_new",
         .firstNumber = 0,
         .first = "r0sideOrder_new",
         .last = "r8sideOrder_new"},
        {.what = "drinksMaxCounts",
         .keyAt = [](int row, int column) { return drinksMaxCounts(row, column).name; },
         .columnsInGame = drinksMaxCounts.columns,
         .rows = kRestaurantNumbers,
         .columns = 3,
         .pattern = "r{0}drink{1}",
         .firstNumber = 1,
         .first = "r0drink1",
         .last = "r8drink3"},
        {.what = "EnabledItemsOnRestaurant",
         .keyAt = [](int row, int column) { return EnabledItemsOnRestaurant(row, column).name; },
         .columnsInGame = EnabledItemsOnRestaurant.columns,
         .rows = kRestaurantNumbers,
         .columns = 3,
         .pattern = "r{0}Dressing{1}Enabled",
         .firstNumber = 1,
         .first = "r0Dressing1Enabled",
         .last = "r8Dressing3Enabled"},
        oneRowOf("EnabledIngrediantsOnRestaurant", EnabledIngrediantsOnRestaurant, "r{1}IngreDiant2Enabled",
                 "r0IngreDiant2Enabled", "r8IngreDiant2Enabled"),
        oneRowOf("EnabledSideOrdersOnRestaurant", EnabledSideOrdersOnRestaurant, "r{1}SideOrderEnabled",
                 "r0SideOrderEnabled", "r8SideOrderEnabled"),
        oneRowOf("IsKitchenFullyUpgraded", IsKitchenFullyUpgraded, "R{1}FullKitUp", "R0FullKitUp",
                 "R8FullKitUp"),
        oneRowOf("isResTutorialCompleted", isResTutorialCompleted, "ResTutCompleted{1}", "ResTutCompleted0",
                 "ResTutCompleted8"),
        oneRowOf("isStopedForRes", isStopedForRes, "isStopedForRes{1}", "isStopedForRes0", "isStopedForRes8"),
        oneRowOf("restaurantName", restaurantName, "res{1}Name", "res0Name", "res8Name"),
        oneRowOf("DishCookingTime", DishCookingTime, "DishCookingTime_{1}", "DishCookingTime_0",
                 "DishCookingTime_8"),
        oneRowOf("PlistVersion", PlistVersion, "PlistVersionR{1}", "PlistVersionR0", "PlistVersionR8"),
        {.what = "TutLevelScreen",
         .keyAt = [](int, int column) { return TutLevelScreen[column].name; },
         .columnsInGame = TutLevelScreen.size,
         .rows = 1,
         .columns = 30,
         .pattern = "TutLevelScreen{1}",
         .firstNumber = 0,
         .exceptions = {{{0, 25}, "TutLevelScreen26"},
                        {{0, 26}, "TutLevelScreen27"},
                        {{0, 27}, "TutLevelScreen28"},
                        {{0, 28}, "TutLevelScreen29"},
                        {{0, 29}, "TutLevelScreen30"}},
         .first = "TutLevelScreen0",
         .last = "TutLevelScreen30"},
        {.what = "TutSideBoosters",
         .keyAt = [](int, int column) { return TutSideBoosters[column].name; },
         .columnsInGame = TutSideBoosters.size,
         .rows = 1,
         .columns = 4,
         .pattern = "TutSideBoosters_{1}",
         .firstNumber = 0,
         .first = "TutSideBoosters_0",
         .last = "TutSideBoosters_3"},
        {.what = "TutRes03",
         .keyAt = [](int, int column) { return TutRes03[column].name; },
         .columnsInGame = TutRes03.size,
         .rows = 1,
         .columns = 3,
         .pattern = "TutRes03_{1}",
         .firstNumber = 0,
         .first = "TutRes03_0",
         .last = "TutRes03_2"},
        {.what = "TutRes05",
         .keyAt = [](int, int column) { return TutRes05[column].name; },
         .columnsInGame = TutRes05.size,
         .rows = 1,
         .columns = 14,
         .pattern = "TutRes05_{1}",
         .firstNumber = 0,
         .first = "TutRes05_0",
         .last = "TutRes05_13"},
        {.what = "canShowLevelsFallingAnim",
         .keyAt = [](int, int column) { return canShowLevelsFallingAnim[column].name; },
         .columnsInGame = canShowLevelsFallingAnim.size,
         .rows = 1,
         .columns = 16,
         .pattern = "showFallingAnim_{1}",
         .firstNumber = 0,
         .first = "showFallingAnim_0",
         .last = "showFallingAnim_15"},
        {.what = "isMedalCollected",
         .keyAt = [](int, int column) { return isMedalCollected[column].name; },
         .columnsInGame = isMedalCollected.size,
         .rows = 1,
         .columns = 150,
         .pattern = "m{1}",
         .firstNumber = 0,
         .first = "m0",
         .last = "m149"},
        {.what = "DidAppStoreAchiveUnlock",
         .keyAt = [](int, int column) { return DidAppStoreAchiveUnlock[column].name; },
         .columnsInGame = DidAppStoreAchiveUnlock.size,
         .rows = 1,
         .columns = 25,
         .pattern = "AppstoreAchi{1}",
         .firstNumber = 1,
         .first = "AppstoreAchi1",
         .last = "AppstoreAchi25"},
        {.what = "isMainDishBaking",
         .keyAt = [](int, int column) { return isMainDishBaking[column].name; },
         .columnsInGame = isMainDishBaking.size,
         .rows = 1,
         .columns = 3,
         .pattern = "MD{1}S",
         .firstNumber = 1,
         .first = "MD1S",
         .last = "MD3S"},
        {.what = "isEntreeBaking",
         .keyAt = [](int, int column) { return isEntreeBaking[column].name; },
         .columnsInGame = isEntreeBaking.size,
         .rows = 1,
         .columns = 3,
         .pattern = "A{1}S",
         .firstNumber = 1,
         .first = "A1S",
         .last = "A3S"},
    };
    // The checks go from coarse to fine: the number of columns, the two corners, then the cells
    // one by one. None of them stops the test, so a fault in one family does not keep the later
    // ones from being checked.
    for (const Family& family : families) {
        // Lasts for one turn of the loop, so a failure below is reported with the name of its own
        // family and no other.
        SCOPED_TRACE(family.what);
        // The loop over the cells would not notice a family that had grown, as it visits only the
        // columns known here. This comparison does.
        EXPECT_EQ(family.columnsInGame, family.columns);
        // Goes to the typed text directly and not through `textAt`, so it would still fail if the
        // pattern and the game's key were changed in the same way.
        EXPECT_EQ(std::string_view(family.keyAt(0, 0)), family.first);
        // For `restaurantAndLevels` this is row 8, column 19, and so r8l19. In `TutLevelScreen` it
        // is row 0, column 29, which is one of the exceptions.
        EXPECT_EQ(std::string_view(family.keyAt(family.rows - 1, family.columns - 1)), family.last);
        // Covers the corners a second time, now against the pattern, which ties the typed texts
        // and the pattern to each other. The largest grid, `restaurantAndLevels`, has 9 times 20,
        // or 180 cells.
        for (int row = 0; row < family.rows; ++row) {
            for (int column = 0; column < family.columns; ++column) {
                // The message adds the position as the code counts it, since the text can show
                // another number: column 0 of `DidAppStoreAchiveUnlock` reads AppstoreAchi1, and
                // column 25 of `TutLevelScreen` reads TutLevelScreen26.
                EXPECT_EQ(std::string_view(family.keyAt(row, column)), textAt(family, row, column))
                    << "row " << row << ", column " << column;
            }
        }
    }
}

} // namespace
} // namespace zestivo
