#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "data/restaurants.h"

namespace zestivo {

/// Where one restaurant's level data comes from.
struct LevelSource {
    int restaurant;
    /// What all of its keys begin with.
    std::string_view worldPrefix;
    /// The data file that it is downloaded in.
    int filenumber;
    std::string_view cacheName;
    std::string_view defaultText;
};

/// The first two share a download and a default text. The last two share their keys and a cache file.
inline constexpr std::array<LevelSource, kRestaurants.size()> kLevelSources{{
    {.restaurant = kBreakfastRestaurant,
     .worldPrefix = "W1",
     .filenumber = 2,
     .cacheName = "RWD5",
     .defaultText = "levels/1.plist"},
    {.restaurant = kFishRestaurant,
     .worldPrefix = "W2",
     .filenumber = 2,
     .cacheName = "RWD2",
     .defaultText = "levels/1.plist"},
    {.restaurant = kBistroRestaurant,
     .worldPrefix = "W3",
     .filenumber = 4,
     .cacheName = "RWD4",
     .defaultText = "levels/3.plist"},
    {.restaurant = kDonutRestaurant,
     .worldPrefix = "W4",
     .filenumber = 8,
     .cacheName = "RWD8",
     .defaultText = "levels/4.plist"},
    {.restaurant = kPizzaRestaurant,
     .worldPrefix = "W5",
     .filenumber = 3,
     .cacheName = "RWD3",
     .defaultText = "levels/5.plist"},
    {.restaurant = kBurgerRestaurant,
     .worldPrefix = "W6",
     .filenumber = 0,
     .cacheName = "RWD0",
     .defaultText = "levels/6.plist"},
    {.restaurant = kIndianRestaurant,
     .worldPrefix = "W6",
     .filenumber = 6,
     .cacheName = "RWD0",
     .defaultText = "levels/9.plist"},
}};

constexpr const LevelSource& levelSourceOf(int restaurant) {
    return *std::ranges::find(kLevelSources, restaurant, &LevelSource::restaurant);
}

/// The version of level data that no server has named.
inline constexpr std::string_view kUnversioned = "V0.0";

} // namespace zestivo
