#pragma once

#include <array>
#include <string_view>

namespace zestivo {

inline constexpr int kBurgerRestaurant = 0;
inline constexpr int kFishRestaurant = 2;
inline constexpr int kPizzaRestaurant = 3;
inline constexpr int kBistroRestaurant = 4;
inline constexpr int kBreakfastRestaurant = 5;
inline constexpr int kIndianRestaurant = 6;
inline constexpr int kDonutRestaurant = 8;

/// The length of a table by restaurant number. No restaurant has the number 1 or 7.
inline constexpr int kRestaurantNumbers = 9;
inline constexpr int kMostLevelsInRestaurant = 20;
inline constexpr int kGlobalLevels = 130;

/// A restaurant's place in the campaign.
struct RestaurantInfo {
    int number;
    /// The global level of its level 0.
    int firstLevel;
    int levelCount;
    std::string_view sceneName;
};

/// In the order in which they unlock; a position here is an unlock index.
inline constexpr std::array<RestaurantInfo, 7> kRestaurants{{
    {.number = kBreakfastRestaurant, .firstLevel = 0, .levelCount = 10, .sceneName = "5-BreakFast"},
    {.number = kFishRestaurant, .firstLevel = 10, .levelCount = 20, .sceneName = "2-Fish"},
    {.number = kBistroRestaurant, .firstLevel = 30, .levelCount = 20, .sceneName = "4-Bistro"},
    {.number = kDonutRestaurant, .firstLevel = 50, .levelCount = 20, .sceneName = "8-Donuts"},
    {.number = kPizzaRestaurant, .firstLevel = 70, .levelCount = 20, .sceneName = "3-PizzLasagnea"},
    {.number = kBurgerRestaurant, .firstLevel = 90, .levelCount = 20, .sceneName = "0-Burgur"},
    {.number = kIndianRestaurant, .firstLevel = 110, .levelCount = 20, .sceneName = "6-Indian"},
}};

inline constexpr std::string_view kStartSceneName = "-StartScene";

/// A number that is no restaurant's counts as the first restaurant, here and in the functions below.
constexpr int unlockIndexOf(int restaurant) {
    for (int index = 0; index < std::ssize(kRestaurants); ++index) {
        if (kRestaurants[index].number == restaurant) {
            return index;
        }
    }
    return 0;
}

constexpr const RestaurantInfo& restaurantInfo(int restaurant) {
    return kRestaurants[unlockIndexOf(restaurant)];
}

constexpr bool isRestaurant(int number) {
    return restaurantInfo(number).number == number;
}

constexpr int levelCountOf(int restaurant) {
    return restaurantInfo(restaurant).levelCount;
}

constexpr int globalLevelOf(int restaurant, int level) {
    return restaurantInfo(restaurant).firstLevel + level;
}

constexpr std::string_view sceneNameOf(int restaurant) {
    return restaurantInfo(restaurant).sceneName;
}

/// The restaurant that a global level belongs to.
constexpr const RestaurantInfo& restaurantAt(int globalLevel) {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        if (globalLevel < restaurant.firstLevel + restaurant.levelCount) {
            return restaurant;
        }
    }
    return kRestaurants.back();
}

} // namespace zestivo
