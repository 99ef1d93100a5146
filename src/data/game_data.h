#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/ingredients.h"
#include "data/restaurants.h"
#include "engine/scene/component.h"

namespace zestivo {

/// The order strings of some customers, such as "2M,1D", in the order of their arrival.
using OrderList = std::vector<std::string_view>;

/// One number for each restaurant, by unlock index.
constexpr std::array<int, kRestaurants.size()> byUnlockIndex(int (*numberOf)(const RestaurantInfo&)) {
    std::array<int, kRestaurants.size()> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        numbers[index] = numberOf(kRestaurants[index]);
    }
    return numbers;
}

/// The game's fixed numbers, and the level tables of the selected restaurant. Its component, in the start
/// scene, fills the tables once the level data has loaded.
class GameData final : public Component {
public:
    static inline Published<GameData> instance;
    /// Raised by the splash once the level data is ready.
    static inline RunLocal<bool> FinishedLoading;

    // Restaurants

    static constexpr auto restaurantUnlockOrder =
        byUnlockIndex([](const RestaurantInfo& info) { return info.number; });
    static constexpr auto restaurantsStartPoint =
        byUnlockIndex([](const RestaurantInfo& info) { return info.firstLevel; });
    /// The keys in all that open the restaurant after each one.
    static constexpr auto MedalsRequireByRestaturants =
        byUnlockIndex([](const RestaurantInfo& info) { return info.firstLevel + info.levelCount; });
    static constexpr int totalRestaurants = kRestaurants.size();
    static constexpr int totalLevels = kMostLevelsInRestaurant;
    static constexpr int FirstRestaurantNumber = kRestaurants[0].number;

    // The level within a restaurant from which something is ordered

    static constexpr int unlockCookieD1AtLevel = 1;
    static constexpr int unlockCookieD2AtLevel = 4;
    static constexpr int unlockCookieD3AtLevel = 2;
    static constexpr int unlockCookieD4AtLevel = 5;
    static constexpr int unlockAppetizerAtLevel = 2;
    static constexpr int unlockMainDishDressing1AtLevel = 5;
    static constexpr int unlockAppetizerDressingAtLevel = 9;
    static constexpr int unlockMainDishDressing2AtLevel = 12;
    static constexpr int unlockSideOrderAtLevel = 14;

    // Global levels

    static constexpr int RunKitchenUpgradeTutorialAtLevel = 3;
    static constexpr int FirstBoosterUnlockLevel = 13;
    static constexpr int SecondBoosterUnlockLevel = 17;
    static constexpr int ThirdBoosterUnlockLevel = 21;
    static constexpr int ForthBoosterUnlockLevel = 25;
    static constexpr int FifthBoosterUnlockLevel = 29;

    // Prices in gems

    static constexpr int gemsToContinueFirstTime = 2;
    static constexpr int gemsToContinueSecondTime = 5;
    static constexpr int NoOfGemsRequiredToStopTimer = 2;
    static constexpr int OutOfCustomersPrice = 20;
    static constexpr int AddtimePrice = 20;
    static constexpr int GemsRequiredToBuyFF = 25;
    static constexpr int GemsRequiredToBuyDoubleP = 30;
    static constexpr int GemsRequiredToBuyBurnProoferPan = 25;
    static constexpr int GemsRequiredToBuyCandies = 20;
    static constexpr int GemsRequiredToBuyCupCakes = 20;

    // Seconds

    static constexpr float NoOfSecondsToFreezeCustomerPatience = 10;
    static constexpr float NoOfSecondsToStopGameTimer = 20;
    /// The length of a level that has no time target.
    static constexpr float UnlimitedTime = 999999;
    static constexpr float CustomerPatienceNormal = 30;
    static constexpr float CustomerPatienceInLikesLevels = 25;

    // Orders and what they pay

    static constexpr int NoOfDishesToAddWhenRefill = 5;
    /// By level; every restaurant but the breakfast one shares these.
    static const std::array<OrderList, totalLevels> customersOrder;
    static const std::array<OrderList, totalLevels> customersOrderRes05;
    /// The extra customers that can be bought when the level's own have run out.
    static const OrderList outOfCustomersOrder;
    static const OrderList outOfCustomersOrderRes05;
    static const OrderList& ordersOf(int restaurant, int level);
    static const OrderList& extraOrdersOf(int restaurant);

    /// By ingredient id, less 1.
    static constexpr std::array<float, 9> pricePerItem{7, 6, 7, 6, 0, 0, 0, 5, 5};
    static constexpr std::array<float, 6> pricePerItemForCookie{8, 2, 2, 6, 0, 0};
    /// What one ingredient of a served item is worth; 0 for an id that does not exist.
    static float priceOf(int restaurant, int ingredientId);

    // Seconds by restaurant number, with the kitchen upgrades taken off

    using Times = std::array<float, kRestaurantNumbers>;
    static inline RunLocal<Times> DishCookingTime;
    static inline RunLocal<Times> SideOrderCookingTime;
    static inline RunLocal<Times> DrinkPrepTime;
    static void InitCookingTimers();

    // The selected restaurant, by level, as of the last call of each table's function. The tables that end in
    // 2 are for a level that has been won before.

    /// Target words joined by "+", such as "coins1+time1".
    static inline RunLocal<std::vector<std::string>> TargetType{std::vector<std::string>(totalLevels)};
    static inline RunLocal<std::vector<std::string>> TargetType2{std::vector<std::string>(totalLevels)};
    using Rows = std::vector<std::vector<int>>;
    /// An amount for each target word.
    static inline RunLocal<Rows> TargetAmount{Rows(totalLevels)};
    static inline RunLocal<Rows> TargetAmount2{Rows(totalLevels)};
    /// The scores of the three stars.
    static inline RunLocal<Rows> StarsScore{Rows(totalLevels)};
    static inline RunLocal<Rows> StarsScoreRes05{Rows(totalLevels)};
    static inline RunLocal<std::vector<int>> RequiredStarsForMedal{std::vector<int>(totalLevels)};
    /// Levels that were won without their key in this run.
    static inline RunLocal<std::vector<int>> MissingMedalLevels;

    static void InitTargetTypes();
    static void InitTargetTypes2();
    static void InitTargetAmount();
    static void InitTargetAmount2();
    /// Like InitRequiredStarsForMedals(), takes the replay values if the selected level has been won.
    static void InitStarsScore();
    static void InitRequiredStarsForMedals();
    /// All six of the above.
    static void InitLevelTables();

    // Coins for the first and the second upgrade of each item in the selected restaurant's kitchen

    static constexpr int kKitchenItems = 6;
    static inline RunLocal<std::array<int, kKitchenItems>> CoinsRequiredForKitchenUpgrade1;
    static inline RunLocal<std::array<int, kKitchenItems>> CoinsRequiredForKitchenUpgrade2;
    static inline RunLocal<int> CoinsRequiredForCookieStoveUpgrade;
    static inline RunLocal<int> CoinsRequiredForCookieTrayUpgrade;
    static void InitCoinsForKitchenUpgrade();

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine InitializeFunctions();
};

} // namespace zestivo
