#include "playtest/tuning/level_plans.h"

#include <algorithm>

#include "common/family.h"
#include "data/game_data.h"
#include "level/customers/orders.h"

namespace zestivo {
namespace {

constexpr LevelPlan kBreakfast[] = {
    {.targets = "coins1", .fixedTarget = 55}, // the story sets this amount too
    {"coins1+nlc1"},
    {"coins1"},
    {"coins1"},
    {"dishes1"},
    {"coins1+time1"},
    {"coins1+burn1", 2},
    {"likes1"},
    {"dishes1+trash1", 2},
    {"coins1+time1", 2},
};

// Levels 1, 3, 6, 10, 13 and 15 each bring a new dish, and ask for nothing but a score.

constexpr LevelPlan kFish[] = {
    {"coins1"},        {"dishes1"},         {"coins1"},           {"coins1+burn1"},   {"coins1+nlc1"},
    {"dishes1"},       {"coins1+time1"},    {"coins1+trash1", 2}, {"coins1"},         {"dishes1"},
    {"likes1"},        {"coins1+burn1", 2}, {"coins1"},           {"likes1"},         {"coins1"},
    {"dishes1+time1"}, {"coins1+trash1"},   {"dishes1+burn1", 2}, {"coins1+nlc1", 2}, {"coins1+time1", 2},
};

constexpr LevelPlan kBistro[] = {
    {"coins1"},          {"coins1+nlc1"},     {"dishes1"},          {"coins1+time1"},
    {"coins1+burn1"},    {"coins1"},          {"coins1+trash1"},    {"likes1"},
    {"coins1+time1", 2}, {"coins1"},          {"dishes1+burn1"},    {"coins1+trash1", 2},
    {"dishes1"},         {"likes1"},          {"coins1"},           {"coins1+burn1"},
    {"dishes1+time1"},   {"coins1+time1", 2}, {"coins1+trash1", 2}, {"coins1+time1+burn1", 2},
};

constexpr LevelPlan kDonuts[] = {
    {"coins1"},
    {"coins1+time1"},
    {"coins1"},
    {"coins1+nlc1"},
    {"coins1+burn1"},
    {"coins1"},
    {"coins1+time1"},
    {"dishes1+time1", 2},
    {"coins1+trash1"},
    {"dishes1"},
    {"coins1+time1", 2},
    {"likes1+burn1"},
    {"coins1"},
    {"dishes1+trash1"},
    {"coins1"},
    {"coins1+time1"},
    {"dishes1+time1"},
    {"coins1+trash1", 2},
    {"coins1+time1+burn1", 2},
    {"dishes1+time1", 2},
};

constexpr LevelPlan kPizza[] = {
    {"coins1"},
    {"dishes1+burn1"},
    {"coins1"},
    {"coins1+burn1"},
    {"coins1+nlc1"},
    {"dishes1"},
    {"coins1+time1"},
    {"likes1+burn1"},
    {"dishes1+trash1", 2},
    {"coins1"},
    {"dishes1+time1", 2},
    {"coins1+trash1"},
    {"dishes1"},
    {"likes1", 2},
    {"coins1"},
    {"coins1+burn1"},
    {"coins1+time1"},
    {"dishes1+time1", 2},
    {"coins1+burn1+trash1", 2},
    {"coins1+time1+trash1", 2},
};

constexpr LevelPlan kBurgers[] = {
    {"coins1"},
    {"dishes1+nlc1"},
    {"coins1"},
    {"coins1+burn1"},
    {"dishes1+time1"},
    {"coins1"},
    {"coins1+burn1"},
    {"coins1+time1", 2},
    {"coins1+trash1"},
    {"dishes1"},
    {"likes1"},
    {"coins1+time1+burn1", 2},
    {"coins1"},
    {"likes1+trash1"},
    {"dishes1"},
    {"coins1+time1", 2},
    {"coins1"},
    {"coins1+trash1+burn1", 2},
    {"dishes1+time1+nlc1", 2},
    {"coins1+time1+burn1", 2},
};

/// The stoves (1 means free), the trays, and the two of the drinks. The kitchen lesson gives the stoves
/// away and has the trays bought with the first three levels' coins.
constexpr int kBreakfastPrices[] = {1, 150, 400, 550};
constexpr int kBreakfastPurchases[] = {3, 3, 4, 7};

/// An upgrade every level or two, so that a slow player still finds one every two or three, and the side
/// orders, for sale from level 15 on, last.
constexpr int kPurchases[] = {0, 1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16};

/// The burger bar's prices serve the Indian restaurant too, and so a range of arrivals as wide as both; with
/// the fourth upgrade planned a level after the third, its price stays low for the poorest of them.
constexpr int kBurgerPurchases[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 13, 14, 16};

constexpr RestaurantPlan kPlans[] = {
    {kBreakfastRestaurant, kBreakfast, kBreakfastPurchases, kBreakfastPrices, {}},
    {kFishRestaurant, kFish, kPurchases, {}, {900, 1300}},
    {kBistroRestaurant, kBistro, kPurchases, {}, {900, 1650}},
    {kDonutRestaurant, kDonuts, kPurchases, {}, {1150, 2000}},
    {kPizzaRestaurant, kPizza, kPurchases, {}, {1150, 2250}},
    {kBurgerRestaurant, kBurgers, kBurgerPurchases, {}, {1000, 2500}},
};

} // namespace

const RestaurantPlan& planOf(int restaurant) {
    return rowOf(kPlans, restaurant == kIndianRestaurant ? kBurgerRestaurant : restaurant);
}

int upgradesPlannedBy(const RestaurantPlan& plan, int level) {
    return static_cast<int>(
        std::ranges::count_if(plan.purchaseLevels, [level](int at) { return at <= level; }));
}

std::set<std::string> codesOrderedUpTo(int restaurant, int lastLevel) {
    std::set<std::string> codes;
    for (int level = 0; level <= lastLevel; ++level) {
        for (const std::string_view order : GameData::ordersOf(restaurant, level)) {
            std::ranges::copy(parseOrder(order), std::inserter(codes, codes.end()));
        }
    }
    return codes;
}

bool introducesDish(int restaurant, int level) {
    return codesOrderedUpTo(restaurant, level) != codesOrderedUpTo(restaurant, level - 1);
}

} // namespace zestivo
