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
    {"coins1"},        {"dishes1"},          {"coins1"},         {"coins1+burn1"},
    {"dishes1"},       {"dishes1"},          {"coins1+time1"},   {"dishes1+trash1", 2},
    {"coins1"},        {"dishes1"},          {"likes1"},         {"coins1+burn1", 2},
    {"coins1"},        {"likes1"},           {"coins1"},         {"dishes1+time1"},
    {"coins1+trash1"}, {"dishes1+burn1", 2}, {"coins1+nlc1", 2}, {"coins1+time1", 2},
};

constexpr LevelPlan kBistro[] = {
    {"coins1"},          {"coins1+nlc1"},     {"dishes1"},          {"coins1+time1"},
    {"dishes1+burn1"},   {"coins1"},          {"dishes1+trash1"},   {"likes1"},
    {"coins1+time1", 2}, {"coins1"},          {"dishes1+burn1"},    {"coins1+trash1", 2},
    {"dishes1"},         {"likes1"},          {"coins1"},           {"coins1+burn1"},
    {"dishes1+time1"},   {"coins1+time1", 2}, {"coins1+trash1", 2}, {"coins1+time1+burn1", 2},
};

constexpr LevelPlan kDonuts[] = {
    {"coins1"},
    {"coins1+time1"},
    {"coins1"},
    {"coins1+nlc1"},
    {"dishes1+burn1"},
    {"coins1"},
    {"coins1+burn1"},
    {"dishes1+time1", 2},
    {"coins1+trash1"},
    {"dishes1"},
    {"coins1+time1", 2},
    {"likes1+burn1"},
    {"coins1"},
    {"dishes1+trash1"},
    {"coins1"},
    {"coins1+time1"},
    {"dishes1+burn1"},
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
    {"coins1+nlc1+burn1"},
    {"dishes1+time1"},
    {"coins1"},
    {"dishes1+burn1"},
    {"coins1+time1", 2},
    {"coins1+trash1"},
    {"dishes1"},
    {"likes1"},
    {"coins1+time1+burn1", 2},
    {"coins1"},
    {"likes1+trash1"},
    {"dishes1"},
    {"coins1+time1", 2},
    {"coins1+burn1"},
    {"coins1+trash1+burn1", 2},
    {"dishes1+time1+nlc1", 2},
    {"coins1+time1+burn1", 2},
};

/// The stoves (1 means free), the trays, and the two of the drinks.
constexpr int kBreakfastPrices[] = {1, 150, 400, 550};

// Two each of: main plates, entree plates, main cookers, entree cookers, side orders, drinks.
constexpr int kFishPrices[] = {260, 480, 320, 540, 280, 500, 340, 580, 640, 700, 420, 620};
constexpr int kBistroPrices[] = {260, 480, 320, 540, 280, 500, 340, 580, 640, 700, 420, 620};
constexpr int kDonutPrices[] = {260, 480, 320, 540, 280, 500, 340, 580, 640, 700, 420, 620};
constexpr int kPizzaPrices[] = {260, 480, 320, 540, 280, 500, 340, 580, 640, 700, 420, 620};
constexpr int kBurgerPrices[] = {260, 480, 320, 540, 280, 500, 340, 580, 640, 700, 420, 620};

constexpr RestaurantPlan kPlans[] = {
    {kBreakfastRestaurant, kBreakfast, kBreakfastPrices, 0},
    {kFishRestaurant, kFish, kFishPrices, 700},
    {kBistroRestaurant, kBistro, kBistroPrices, 700},
    {kDonutRestaurant, kDonuts, kDonutPrices, 700},
    {kPizzaRestaurant, kPizza, kPizzaPrices, 700},
    {kBurgerRestaurant, kBurgers, kBurgerPrices, 700},
};

} // namespace

const RestaurantPlan& planOf(int restaurant) {
    return rowOf(kPlans, restaurant == kIndianRestaurant ? kBurgerRestaurant : restaurant);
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
