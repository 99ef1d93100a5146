/*
 * Prices ingredients, works out cooking times and fills the level tables at the right moment. When
 * the component wakes it computes the times from the base table and the saved upgrades. From its
 * first frame a routine waits for FinishedLoading and then fills the level tables, which hold only
 * empty rows until then.
 */
#include "data/game_data.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

/// The seconds that a kitchen without upgrades takes.
struct BaseTimes {
    int restaurant;
    float dish;
    // 0 marks a kitchen without side orders.
    float sideOrder;
    float drink;
};

constexpr BaseTimes kBaseTimes[] = {
    {.restaurant = kBreakfastRestaurant, .dish = 4, .sideOrder = 0, .drink = 5},
    {.restaurant = kFishRestaurant, .dish = 8, .sideOrder = 7, .drink = 5},
    {.restaurant = kBistroRestaurant, .dish = 8, .sideOrder = 6, .drink = 6},
    {.restaurant = kDonutRestaurant, .dish = 8, .sideOrder = 7, .drink = 6},
    {.restaurant = kPizzaRestaurant, .dish = 7, .sideOrder = 8, .drink = 5},
    {.restaurant = kBurgerRestaurant, .dish = 8, .sideOrder = 8, .drink = 5},
    {.restaurant = kIndianRestaurant, .dish = 8, .sideOrder = 8, .drink = 5},
    // Two kitchens that the campaign does not visit.
    {.restaurant = 1, .dish = 7, .sideOrder = 8, .drink = 5},
    {.restaurant = 7, .dish = 8, .sideOrder = 6, .drink = 5},
};

// Ids do not map straight onto the price array here: both dressings share entry 1, and the drink
// uses entry 3. A cookie with one dressing and a drink is worth 8 + 2 + 6 = 16.
float breakfastPriceOf(int ingredientId) {
    switch (ingredientId) {
        case kCookieId:
            return GameData::pricePerItemForCookie[0];
        case kCookieDressing1Id:
        case kCookieDressing3Id:
            return GameData::pricePerItemForCookie[1];
        case kDrinkId:
            return GameData::pricePerItemForCookie[3];
        default:
            return 0;
    }
}

} // namespace

float GameData::priceOf(int restaurant, int ingredientId) {
    if (restaurant == kBreakfastRestaurant) {
        return breakfastPriceOf(ingredientId);
    }
    // Ids count from 1 and the array from 0: id 4 gives pricePerItem[3], which is 6, while ids 0
    // and 10 give 0.
    const bool exists = ingredientId >= 1 && ingredientId <= std::ssize(pricePerItem);
    return exists ? pricePerItem[ingredientId - 1] : 0;
}

// Starts from the base times on every call, so calling it again after an upgrade does not subtract
// earlier savings twice.
void GameData::InitCookingTimers() {
    using namespace SharedPreferences;
    for (const BaseTimes& base : kBaseTimes) {
        const int restaurant = base.restaurant;
        const auto saved = [&](int column) { return CookingTimeUpgrade(restaurant, column).get(); };
        const bool hasSideOrders = base.sideOrder > 0;
        DishCookingTime[restaurant] = base.dish - saved(kDishTimeColumn);
        // Without the test, a saved reduction would turn a base of 0 into a negative time.
        SideOrderCookingTime[restaurant] = hasSideOrders ? base.sideOrder - saved(kSideOrderTimeColumn) : 0;
        DrinkPrepTime[restaurant] = base.drink - saved(kDrinkTimeColumn);
    }
}

void GameData::onWake() {
    if (!keepFirstCopy(instance, *this)) {
        return;
    }
    // Lowered on waking, before the routine begins to wait, so a value left from an earlier load
    // cannot release it early.
    FinishedLoading = false;
    logInfo("Loading Game Data");
    logInfo("Loading Item Prices");
    InitCookingTimers();
}

void GameData::onFirstFrame() {
    start(InitializeFunctions());
}

Routine GameData::InitializeFunctions() {
    co_await waitUntil([] { return *FinishedLoading; });
    InitLevelTables();
}

} // namespace zestivo
