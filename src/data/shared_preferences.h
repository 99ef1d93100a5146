/*
 * Describes each saved value by a constant that joins its stored text with the range and default
 * that go with it, so code that reads and code that writes agree without repeating them. Single
 * values are plain keys. Values that exist once for each restaurant, level, station or step are
 * families and grids, whose keyAt builds the key from the indices. The tables in restaurants.h
 * supply the sizes, bounds and defaults that depend on the campaign.
 */
#pragma once

#include "data/keys.h"
#include "data/restaurants.h"

/// Every key of the saved state. The texts are the save format: changing one, even to mend its spelling,
/// loses what players have stored under it.
namespace zestivo::SharedPreferences {

/// Whether the selected restaurant has a level of that index.
bool isLevelOfSelectedRestaurant(int level);

// The bounds alone would take in 1 and 7, so isRestaurant has to refuse them: asked for 7,
// restaurantInfo falls back to the first entry, whose number is 5, and 5 is not 7.
inline constexpr IntRange kRestaurantRange{.highest = kRestaurantNumbers - 1, .admits = isRestaurant};
// The bound of 19 fits the longest restaurants, and the function narrows it to the one selected:
// level 12 is admitted while restaurant 2 is selected, with 20 levels, and refused while
// restaurant 5 is, with 10. The answer therefore depends on SelectedRestaurant at the moment of
// the check.
inline constexpr IntRange kLevelRange{.highest = kMostLevelsInRestaurant - 1,
                                      .admits = isLevelOfSelectedRestaurant};
// Ends at 129, the last level of the last restaurant: 110 + 20 - 1.
inline constexpr IntRange kGlobalLevelRange{.highest = kGlobalLevels - 1};
inline constexpr IntRange kLevelStatusRange{.lowest = -1, .highest = 3};
// Starts at 1, so a key with this range has to name a default of its own, as
// mainIngredientsMaxCounts does.
inline constexpr IntRange kUpgradeRange{.lowest = 1, .highest = 3};
inline constexpr IntRange kUpgradeOrNoneRange{.highest = 3};
inline constexpr IntRange kBreakfastSlotRange{.lowest = 2, .highest = 4};
inline constexpr IntRange kZeroOrOne{.highest = 1};
inline constexpr IntRange kOneOrTwo{.lowest = 1, .highest = 2};
inline constexpr float kMostSecondsSavedByUpgrades = 4;

// Selection, navigation and the first run

inline constexpr IntKey SelectedRestaurant{
    .name = "SelectedRestaurant", .range = kRestaurantRange, .byDefault = kRestaurants[0].number};
// The default is 5, the first restaurant to unlock. It has to be named, because 0 is a restaurant
// too, the sixth in that order.
inline constexpr IntKey latestUnlockedRestaurant{
    .name = "latestUnlockedRestaurant", .range = kRestaurantRange, .byDefault = kRestaurants[0].number};
inline constexpr IntKey LastRestaurant{
    .name = "LastRestaurant", .range = kRestaurantRange, .byDefault = kRestaurants[0].number};
/// The level within its restaurant.
inline constexpr IntKey SelectedLevelOrg{.name = "SelectedLevelOrg", .range = kLevelRange};
/// A global level, as are the four below.
inline constexpr IntKey SelectedLevel{.name = "SelectedLevel", .range = kGlobalLevelRange};
// Global levels run through the restaurants in unlock order: level 3 of restaurant 2 is 10 + 3 =
// 13 here, but 3 in SelectedLevelOrg.
inline constexpr IntKey LastWonLevel{.name = "LastWonLevel", .range = kGlobalLevelRange};
inline constexpr IntKey MissingLevelIndex{.name = "MissingLevelIndex", .range = kGlobalLevelRange};
inline constexpr IntKey MissingMedalLevel{.name = "MissingMedalLevel", .range = kGlobalLevelRange};
// The constant and its text differ in word order. Stored data goes by the text, so a search
// through a save has to look for HighestUnlockedLevel.
inline constexpr IntKey HighestLevelUnlocked{.name = "HighestUnlockedLevel", .range = kGlobalLevelRange};
inline constexpr TextKey CurrentScene{"CurrentScene"};
inline constexpr FlagKey DirectToGamePlay{"DirectToGamePlay"};
inline constexpr FlagKey FindKeyPressed{"FindKeyPressed"};
inline constexpr FlagKey FromMissingMedalLevelTutorial{"FromMissingMedalLevelTutorial"};
inline constexpr FlagKey FromKitchenUpgrade{"FromKitchenUpgrade"};
inline constexpr FlagKey NewResUnlocked{"NewResUnlocked"};
inline constexpr FlagKey NewResUnlockedAlready{"NewResUnlockedAlready"};
inline constexpr FlagKey HasGameEnded{"HasGameEnded"};
inline constexpr FlagKey EndGamePopupDisplayed{"EndGamePopupDisplayed"};
inline constexpr IntKey allLevelsOfRestaurantsInitiallyLocked{
    .name = "allLevelsOfRestaurantsInitiallyLocked",
    .range = kZeroOrOne,
};
// True until something is stored, so a new player counts as playing for the first time. The text
// begins with a digit, which a C++ name cannot do.
inline constexpr FlagKey FirstTimePlay{.name = "1stTimePlay", .byDefault = true};
inline constexpr IntKey FirstLevelCounter{"FirstLevelCounter"};

// Progress

/// By restaurant and level: -1 locked, 0 open and not yet won, 1 to 3 the stars earned.
inline constexpr KeyGrid<IntKey> restaurantAndLevels{
    .columns = kMostLevelsInRestaurant,
    .keyAt =
        [](int restaurant, int level) {
            // Level 4 of restaurant 3 has the text r3l4; the letter between the numbers keeps the
            // cells apart. Each row has 20 columns, so restaurant 5, with 10 levels, has columns
            // 10 to 19 that match no level.
            return IntKey{{"r", restaurant, "l", level}, kLevelStatusRange};
        },
};
/// By global level: its key has been collected.
inline constexpr KeyFamily<FlagKey> isMedalCollected{
    .size = 150,
    .keyAt =
        [](int level) {
            // Takes a global level, so the text needs no restaurant: m13 belongs to level 3 of
            // restaurant 2. The size of 150 is larger than the 130 levels there are, and 130 to
            // 149 match none.
            return FlagKey{{"m", level}};
        },
};
/// The keys collected in all.
inline constexpr IntKey Medals{.name = "Medals", .range = {.highest = isMedalCollected.size}};
inline constexpr KeyFamily<FlagKey> canShowLevelsFallingAnim{
    .size = 16,
    .keyAt =
        [](int page) {
            return FlagKey{{"showFallingAnim_", page}};
        },
};
// PlistDataCollector fills all nine on its first frame, the numbers 1 and 7 included, so a stored
// name does not prove that the restaurant exists.
inline constexpr KeyFamily<TextKey> restaurantName{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            return TextKey{{"res", restaurant, "Name"}};
        },
};

// Currencies and lifetime totals

inline constexpr IntKey coinsCount{"coinsCount"};
inline constexpr IntKey diamondsCount{"diamondsCount"};
inline constexpr IntKey xpCount{"xpCount"};
inline constexpr IntKey totalAchievementsGot{"totalAchievementsGot"};
inline constexpr IntKey totalCustomersServed{"totalCustomersServed"};
inline constexpr IntKey totalLevelsWon{"totalLevelsWon"};
inline constexpr IntKey totalDrinksSold{"totalDrinksSold"};
inline constexpr IntKey totalDishesSold{"totalDishesSold"};
inline constexpr IntKey totalCoinsEarned{"totalCoinsEarned"};
inline constexpr IntKey totalTipEarned{"totalTipEarned"};
inline constexpr IntKey totalLossCustomer{"totalLossCustomer"};
inline constexpr IntKey totalDishesBurnt{"totalDishesBurnt"};
inline constexpr IntKey LederBoardScore{"LederBoardScore"};

// Kitchens. Columns count from 0, and the numbers in their texts from 1.

/// The upgrade level of each main-ingredient station.
inline constexpr KeyGrid<IntKey> mainIngredientsMaxCounts{
    .columns = 4,
    .keyAt =
        [](int restaurant, int station) {
            // Station 0 of restaurant 3 is r3mainIng1. The last member is the default: a station
            // that was never upgraded is at level 1, as 0 lies outside the range.
            return IntKey{{"r", restaurant, "mainIng", station + 1}, kUpgradeRange, 1};
        },
};
inline constexpr KeyGrid<IntKey> NewSideOrderMaxCounts{
    .columns = 1,
    .keyAt =
        [](int restaurant, int /*column*/) {
            // The column is left out of the text because there is just one; the parameter is there
            // for the shape that KeyGrid gives keyAt.
            return IntKey{{"r", restaurant, "sideOrder_new"}, kUpgradeOrNoneRange};
        },
};
inline constexpr KeyGrid<IntKey> drinksMaxCounts{
    .columns = 3,
    .keyAt =
        [](int restaurant, int part) {
            return IntKey{{"r", restaurant, "drink", part + 1}, kUpgradeOrNoneRange};
        },
};

// These name columns of CookingTimeUpgrade and count from 0, while the texts count from 1: the
// dish time of restaurant 2 is column 1 and has the text r2dish2.
inline constexpr int kDishTimeColumn = 1;
inline constexpr int kSideOrderTimeColumn = 2;
inline constexpr int kDrinkTimeColumn = 3;
/// The seconds that upgrades take off a cooking time.
inline constexpr KeyGrid<FloatKey> CookingTimeUpgrade{
    .columns = 4,
    .keyAt =
        [](int restaurant, int column) {
            // Restaurant 1 has its own word for the first three columns, so its column 2 is
            // r1item3 while its column 3 is r1dish4. Using one word for both would change saved
            // texts.
            const char* word = restaurant == 1 && column < kDrinkTimeColumn ? "item" : "dish";
            // The 0 and the 4 seconds are the lowest and highest value, so a negative saving,
            // which would lengthen the cooking time, is out of range.
            return FloatKey{{"r", restaurant, word, column + 1}, 0, kMostSecondsSavedByUpgrades};
        },
};
inline constexpr KeyFamily<FloatKey> DishCookingTime{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            return FloatKey{{"DishCookingTime_", restaurant}};
        },
};
inline constexpr KeyFamily<FlagKey> IsKitchenFullyUpgraded{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            // The capital R belongs to the saved text and differs from the small r of the other
            // kitchen keys, so the two must not be made alike.
            return FlagKey{{"R", restaurant, "FullKitUp"}};
        },
};
inline constexpr IntKey UnlockedTrays{.name = "UnlockedTrays", .range = kBreakfastSlotRange, .byDefault = 2};
inline constexpr IntKey UnlockedStoves{
    .name = "UnlockedStoves", .range = kBreakfastSlotRange, .byDefault = 2};
/// The breakfast kitchen has been opened before.
inline constexpr FlagKey NotAgain{"NotAgain"};

// Reveals that have played

inline constexpr KeyGrid<FlagKey> EnabledItemsOnRestaurant{
    .columns = 3,
    .keyAt =
        [](int restaurant, int dressing) {
            return FlagKey{{"r", restaurant, "Dressing", dressing + 1, "Enabled"}};
        },
};
inline constexpr KeyFamily<FlagKey> EnabledIngrediantsOnRestaurant{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            // The 2 is part of the word and not an index, so each restaurant has one such flag.
            return FlagKey{{"r", restaurant, "IngreDiant2Enabled"}};
        },
};
inline constexpr KeyFamily<FlagKey> EnabledSideOrdersOnRestaurant{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            return FlagKey{{"r", restaurant, "SideOrderEnabled"}};
        },
};
// These three carry no restaurant number, so a value set in one kitchen is also the value in the
// others.
inline constexpr FlagKey isD1Enabled{"isD1Enabled"};
inline constexpr FlagKey isD2Enabled{"isD2Enabled"};
inline constexpr FlagKey isD3Enabled{"isD3Enabled"};

// The level being played

/// By seat.
inline constexpr std::array<FlagKey, 4> isCoinsCollected{
    {{"FirstCoinsCollected"}, {"SecondCoinsCollected"}, {"ThirdCoinsCollected"}, {"ForthCoinsCollected"}}};
// Seats 0 to 3 run in the same order as in isCoinsCollected, so one index serves both arrays; a
// fifth seat would need an entry in each.
inline constexpr std::array<FlagKey, 4> isCustomerLeaving{{{"FirstCustomerLeaving"},
                                                           {"SecondCustomerLeaving"},
                                                           {"ThirdCustomerLeaving"},
                                                           {"ForthCustomerLeaving"}}};
inline constexpr IntKey GameContinueCounter{
    .name = "GameContinueCounter", .range = kOneOrTwo, .byDefault = 1};
// Flags such as this one describe a single level but are stored like the rest, so a value from the
// last level stands until something writes a new one.
inline constexpr FlagKey isGameCompleted{"isGameCompleted"};
inline constexpr FlagKey isgameOver{"isgameOver"};
inline constexpr FlagKey PopupAlreadyCalled{"PopupAlreadyCalled"};
inline constexpr FlagKey isPatienceFreezed{"isPatienceFreezed"};
inline constexpr FlagKey isPatienceFilled{"isPatienceFilled"};
inline constexpr FlagKey isTimerStopped{"isTimerStopped"};
inline constexpr FlagKey OutOfCustomersPurchased{"OutOfCustomersPurchased"};
inline constexpr IntKey NoOfRemainingCustomers{"NoOfRemainingCustomers"};
inline constexpr IntKey LikesFromCustomers{"LikesFromCustomers"};
inline constexpr IntKey TrashedDishes{"TrashedDishes"};
inline constexpr IntKey BurnedDishes{"BurnedDishes"};
inline constexpr IntKey SoldDishes{"SoldDishes"};
inline constexpr IntKey ActiveDishID{.name = "ActiveDishID", .range = {.highest = 9}};
inline constexpr IntKey ActiveStoveID{.name = "ActiveStoveID", .range = {.highest = 3}};
inline constexpr IntKey MainDishPart01Counter{.name = "MainDishPart01Counter", .byDefault = 5};
inline constexpr IntKey MainDishPart02Counter{.name = "MainDishPart02Counter", .byDefault = 5};
inline constexpr IntKey AppetizerPart01Counter{.name = "AppetizerPart01Counter", .byDefault = 5};
inline constexpr IntKey AppetizerPart02Counter{.name = "AppetizerPart02Counter", .byDefault = 5};
/// The next customer's look. Lists of looks differ in length, so its reader has to bound it.
inline constexpr IntKey lastCustomer{"lastCustomer"};
inline constexpr IntKey gameLoosCounter{"gameLoosCounter"};
/// The kitchen upgrades were opened from the lose popup (0) or the win popup (1).
inline constexpr IntKey UpgradeClicked{.name = "UpgradeClicked", .range = kZeroOrOne};
inline constexpr FlagKey OurScameWorked{"OurScameWorked"};
inline constexpr FlagKey DontCallItTwiceForCoins{"DontCallItTwiceForCoins"};
inline constexpr FlagKey DontCallItTwiceForLikes{"DontCallItTwiceForLikes"};
inline constexpr FlagKey DontCallItTwiceForDishes{"DontCallItTwiceForDishes"};
inline constexpr FlagKey isDishTwoActive{"isDishTwoActive"};
inline constexpr FlagKey isDrinkReady{"isDrinkReady"};
inline constexpr FlagKey isCookieFrying{"isCookieFrying"};
inline constexpr FlagKey drinksold{"drinksold"};
/// By tray: its meal is in an oven of restaurant 1 and not yet cooked.
inline constexpr KeyFamily<FlagKey> isMainDishBaking{
    .size = 3,
    .keyAt =
        [](int slot) {
            // Tray 0 is MD1S; isEntreeBaking follows the same pattern with A, so its tray 0 is
            // A1S.
            return FlagKey{{"MD", slot + 1, "S"}};
        },
};
inline constexpr KeyFamily<FlagKey> isEntreeBaking{
    .size = 3,
    .keyAt =
        [](int slot) {
            return FlagKey{{"A", slot + 1, "S"}};
        },
};
inline constexpr FlagKey canMoveToOven1{"canMoveToOven1"};
inline constexpr FlagKey canMoveToOven3{"canMoveToOven3"};
inline constexpr FloatKey PosX{"PosX"};
inline constexpr FloatKey PosY{"PosY"};
inline constexpr FloatKey PosZ{"PosZ"};

// Boosters: how many are owned, and which are on in this level

inline constexpr IntKey b_BurnProofPans{"b_BurnProofPans"};
inline constexpr IntKey b_Candies{"b_Candies"};
inline constexpr IntKey b_CupCakes{"b_CupCakes"};
inline constexpr IntKey b_fastCooking{"b_fastCooking"};
inline constexpr IntKey b_DoubleProfit{"b_DoubleProfit"};
// The five flags follow the five counts above in the same order. Owning a booster and having it on
// are stored apart, so either can change without the other.
inline constexpr FlagKey isBurnProofPanSelected{"isBurnProofPanSelected"};
inline constexpr FlagKey isCandiesSelected{"isCandiesSelected"};
inline constexpr FlagKey isCupCakeSelected{"isCupCakeSelected"};
inline constexpr FlagKey isFastCookingSelected{"isFastCookingSelected"};
inline constexpr FlagKey isDoubleProfitSelected{"isDoubleProfitSelected"};

// Tutorials and one-time hints

inline constexpr KeyFamily<FlagKey> isResTutorialCompleted{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            return FlagKey{{"ResTutCompleted", restaurant}};
        },
};
inline constexpr KeyFamily<FlagKey> isStopedForRes{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int restaurant) {
            return FlagKey{{"isStopedForRes", restaurant}};
        },
};
/// No text carries the number 25.
inline constexpr KeyFamily<FlagKey> TutLevelScreen{
    .size = 30,
    .keyAt =
        [](int step) {
            // Steps 0 to 24 keep their number and later ones move up by one: step 24 is
            // TutLevelScreen24, step 25 is TutLevelScreen26 and step 29 is TutLevelScreen30.
            // Callers count steps without a gap.
            return FlagKey{{"TutLevelScreen", step < 25 ? step : step + 1}};
        },
};
inline constexpr KeyFamily<FlagKey> TutSideBoosters{
    .size = 4,
    .keyAt =
        [](int step) {
            return FlagKey{{"TutSideBoosters_", step}};
        },
};
inline constexpr KeyFamily<FlagKey> TutRes03{
    .size = 3,
    .keyAt =
        [](int step) {
            return FlagKey{{"TutRes03_", step}};
        },
};
inline constexpr KeyFamily<FlagKey> TutRes05{
    .size = 14,
    .keyAt =
        [](int step) {
            return FlagKey{{"TutRes05_", step}};
        },
};
inline constexpr FlagKey canShowWelcomeMessage{.name = "canShowWelcomeMessage", .byDefault = true};
inline constexpr FlagKey CanShowFirstMedalMissingTutorial{"CanShowFirstMedalMissingTutorial"};
inline constexpr FlagKey canShowMedalTutorial{"canShowMedalTutorial"};
inline constexpr FlagKey canShowLifeTutorial{"canShowLifeTutorial"};
inline constexpr FlagKey canShowUpgradeTutorial{"canShowUpgradeTutorial"};
inline constexpr FlagKey TargetTutForFirstTime{"TargetTutForFirstTime"};
inline constexpr FlagKey FastFoodUnlocked{"FastFoodUnlocked"};
inline constexpr FlagKey isStoryFinished{"isStoryFinished"};
inline constexpr FlagKey isUpgradeTutCompleted{"isUpgradeTutCompleted"};
inline constexpr FlagKey isPauseTutCompleted{"isPauseTutCompleted"};
inline constexpr FlagKey isLikesTutCompleted{"isLikesTutCompleted"};
inline constexpr FlagKey isRes08SideDishTutDone{"isRes08SideDishTutDone"};
inline constexpr FlagKey ToppingsTutorialCompleted{"ToppingsTutorialCompleted"};
inline constexpr FlagKey AchievementTutorial{"AchievementTutorial"};
inline constexpr FlagKey FirstDishBurned{"FirstDishBurned"};
/// The likes tutorial has started.
inline constexpr FlagKey FirstCustomer{"FirstCustomer"};
/// The first level won without its key has been recorded.
inline constexpr FlagKey NotAgainCall{"NotAgainCall"};
/// The missing-key tutorial has shown its step in the level list.
inline constexpr FlagKey NoCallDubara{"NoCallDubara"};
/// The breakfast tutorial has all the customers that it needs.
inline constexpr FlagKey CheckForTutorial{"CheckForTutorial"};
inline constexpr IntKey CustomerCount{"CustomerCount"};
// In this constant and the seven below, the text has one First fewer than the name, so
// isFirstSideOrderServed is the text of isFirstFirstSideOrderServed.
inline constexpr FlagKey isFirstAppatizerServed{"isAppatizerServed"};
inline constexpr FlagKey isFirstFirstSideOrderServed{"isFirstSideOrderServed"};
inline constexpr FlagKey isFirstMD1TopingServed{"isMD1TopingServed"};
inline constexpr FlagKey isFirstAD1TopingServed{"isAD1TopingServed"};
inline constexpr FlagKey isFirstMD2TopingServed{"isMD2TopingServed"};
inline constexpr FlagKey isFirstRes5D2TopingServed{"isRes5D2TopingServed"};
inline constexpr FlagKey isFirstRes5D3TopingServed{"isRes5D3TopingServed"};
inline constexpr FlagKey isFirstRes5D4TopingServed{"isRes5D4TopingServed"};

// Achievements. Each state is "", "canGet" or "received".

inline constexpr TextKey A_10Customer{"A_10Customer"};
inline constexpr TextKey A_1000Customer{"A_1000Customer"};
// In this and the four below, the numbers 30, 50, 70, 90 and 110 equal the first global levels of
// the third to seventh restaurants in kRestaurants, so a change to the campaign's lengths would
// part them.
inline constexpr TextKey A_30Levels{"A_30Levels"};
inline constexpr TextKey A_50Levels{"A_50Levels"};
inline constexpr TextKey A_70Levels{"A_70Levels"};
inline constexpr TextKey A_90Levels{"A_90Levels"};
inline constexpr TextKey A_110Levels{"A_110Levels"};
inline constexpr TextKey A_10Drinks{"A_10Drinks"};
inline constexpr TextKey A_100Drinks{"A_100Drinks"};
inline constexpr TextKey A_1000Drinks{"A_1000Drinks"};
inline constexpr TextKey A_10Dishes{"A_10Dishes"};
inline constexpr TextKey A_100Dishes{"A_100Dishes"};
inline constexpr TextKey A_500Dishes{"A_500Dishes"};
inline constexpr TextKey A_1000Dishes{"A_1000Dishes"};
inline constexpr TextKey A_100Coins{"A_100Coins"};
inline constexpr TextKey A_1000Coins{"A_1000Coins"};
inline constexpr TextKey A_10000Coins{"A_10000Coins"};
inline constexpr TextKey A_100Tips{"A_100Tips"};
inline constexpr TextKey A_500Tips{"A_500Tips"};
inline constexpr TextKey A_1000Tips{"A_1000Tips"};
inline constexpr TextKey A_1LoseCust{"A_1LoseCust"};
inline constexpr TextKey A_10LoseCust{"A_10LoseCust"};
inline constexpr TextKey A_50LoseCust{"A_50LoseCust"};
inline constexpr TextKey A_10BurntDishes{"A_10BurntDishes"};
inline constexpr TextKey A_50BurntDishes{"A_50BurntDishes"};
inline constexpr KeyFamily<FlagKey> DidAppStoreAchiveUnlock{
    .size = 25,
    .keyAt =
        [](int achievement) {
            // There are 25 flags, as many as achievement states above, so a new achievement needs
            // a larger size. Index 0 is AppstoreAchi1 and index 24 is AppstoreAchi25.
            return FlagKey{{"AppstoreAchi", achievement + 1}};
        },
};
inline constexpr IntKey FirstAchievement{"FirstAchievement"};
inline constexpr IntKey AchievementsGotNow{"AchievementsGotNow"};
inline constexpr IntKey CollectableAchievements{"CollectableAchievements"};
inline constexpr FlagKey forAchievements{"forAchievements"};

// The daily reward and lives

inline constexpr TextKey DateOfExit{"DateOfExit"};
inline constexpr TextKey DateForClaimReward{"DateForClaimReward"};
inline constexpr TextKey DateForNextReward{"DateForNextReward"};
inline constexpr FlagKey CanReciveDailyReward{"CanReciveDailyReward"};
inline constexpr IntKey DailyRewardCounter{.name = "DailyRewardCounter", .range = {.highest = 10}};
inline constexpr IntKey Lifes{.name = "Lifes", .range = {.highest = 99}};
// Cannot be 0, and shares its ceiling of 99 with Lifes, so a full set of lives fits that key
// whatever the maximum is.
inline constexpr IntKey NoOfMaximumLife{
    .name = "NoOfMaximumLife", .range = {.lowest = 1, .highest = 99}, .byDefault = 5};
inline constexpr FloatKey NoOfSecondsForLife{.name = "NoOfSecondsForLife", .lowest = 0};
/// 1 once the first run has filled the lives.
inline constexpr IntKey Lauched{.name = "Lauched", .range = kZeroOrOne};

// Sound and the app

inline constexpr FlagKey ISVolumeOff{"ISVolumeOff"};
inline constexpr FlagKey ISMusicOff{"ISMusicOff"};
// Begins at full volume. It is stored apart from ISMusicOff, so switching the music off need not
// lose the chosen volume.
inline constexpr FloatKey musicVolumn{.name = "musicVolumn", .lowest = 0, .highest = 1, .byDefault = 1};
inline constexpr FloatKey effectsVolumn{.name = "effectsVolumn", .lowest = 0, .highest = 1, .byDefault = 1};
inline constexpr TextKey GameTitle{"GameTitle"};
inline constexpr TextKey packageURL{"packageURL"};
// Holds settings().feedbackUrl after a variant has been downloaded, and the app configuration's
// packageURL when none could be had.
inline constexpr TextKey EmailPageLink{"EmailPageLink"};
inline constexpr IntKey PlayCount{"PlayCount"};
inline constexpr IntKey Screen_shot{"Screen_shot"};

// Sharing, rating and consent

inline constexpr TextKey title{"title"};
inline constexpr TextKey AchievementsMessageFB{"AchievementsMessageFB"};
inline constexpr FlagKey FBLogin{"FBLogin"};
inline constexpr FlagKey FBPoupatStart{"FBPoupatStart"};
// getAdsInformation and storeOfflineSettings write the three switches as plain text under these
// names, with NO as the built-in value. The remote names differ from the saved ones: CanRate comes
// from CanRate_ and ShowPolicyPopup from Policypop.
inline constexpr SwitchKey CanRate{"CanRate"};
inline constexpr SwitchKey Rewarded_Rate_Ios{"Rewarded_Rate_Ios"};
inline constexpr SwitchKey ShowPolicyPopup{"ShowPolicyPopup"};
// The 3 holds until the remote configuration has been dealt with. That stores the variant's
// number, 9 if it gives none, or 5 offline.
inline constexpr IntKey RateCounter{.name = "RateCounter", .byDefault = 3};
inline constexpr IntKey ComparableRateCounter{"ComparableRateCounter"};
inline constexpr FlagKey RateUs{"RateUs"};
inline constexpr IntKey SBR_coins{.name = "SBR_coins", .byDefault = 200};
inline constexpr FlagKey PolicyPopupApear{.name = "PolicyPopupApear", .byDefault = true};

// Ads

/// What the video that is playing pays: "Freeze", "coin", "gems" or "addlife".
inline constexpr TextKey RewardType{"RewardType"};
inline constexpr TextKey StoreReward{"StoreReward"};
inline constexpr TextKey Reward{"Reward"};
inline constexpr FlagKey ADsForFirstTime{"ADsForFirstTime"};
inline constexpr IntKey AdsPrefAtGameWin{.name = "AdsPrefAtGameWin", .range = kOneOrTwo, .byDefault = 1};
inline constexpr IntKey GameLoosPauseAdsCounter{.name = "GameLoosPauseAdsCounter", .range = kZeroOrOne};
inline constexpr IntKey RewardedAdsCounter{.name = "RewardedAdsCounter", .range = kZeroOrOne};
inline constexpr IntKey PauseAdsCounter{"PauseAdsCounter"};
inline constexpr IntKey AdsCounter{"AdsCounter"};
inline constexpr IntKey AdsCounterComp{"AdsCounterComp"};
// The three placements take the variant's Show_Pause_Ads, Show_GameLose_Ads and Show_G_Win_Ads in
// this order, or 1 where it gives no number.
inline constexpr IntKey Placement1Ads{"Placement1Ads"};
inline constexpr IntKey Placement2Ads{"Placement2Ads"};
inline constexpr IntKey Placement3Ads{"Placement3Ads"};
inline constexpr TextKey AppLovin_ID{"AppLovin_ID"};
// This identifier and AdMobRewarded_ID keep an earlier remote value offline, while AppLovin_ID,
// AdMobInterstitial_ID and EngineAdService_ID go back to the built-in ones.
inline constexpr TextKey AdMobApp_ID{"AdMobApp_ID"};
inline constexpr TextKey AdMobInterstitial_ID{"AdMobInterstitial_ID"};
inline constexpr TextKey AdMobRewarded_ID{"AdMobRewarded_ID"};
inline constexpr TextKey EngineAdService_ID{"EngineAdService_ID"};
inline constexpr TextKey ChartBoostApp_ID{"ChartBoostApp_ID"};
inline constexpr TextKey ChartBoostSig_ID{"ChartBoostSig_ID"};

// The remote configuration

/// By data file: the version of the level data that is held.
inline constexpr KeyFamily<TextKey> PlistVersion{
    .size = kRestaurantNumbers,
    .keyAt =
        [](int file) {
            // PlistDataReader stores a version here after the cache file has been written, and
            // PlistDataCollector compares it with the variant's to decide on a download. With no
            // version stored, the next good variant leads to a fetch of that file.
            return TextKey{{"PlistVersionR", file}};
        },
};
// Becomes 1 at the end of getAdsInformation. storeOfflineSettings does not touch it, so the 1
// outlasts later visits without a network.
inline constexpr IntKey didSBRFinish{.name = "didSBRFinish", .range = kZeroOrOne};

} // namespace zestivo::SharedPreferences
