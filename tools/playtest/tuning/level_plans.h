#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

// The part of the level data that is a designer's choice. The rest is measured.

namespace zestivo {

struct LevelPlan {
    /// As in the data, with the score target first.
    std::string_view targets;
    int starsForKey = 1;
    /// In place of a measured one.
    int fixedTarget = 0;
};

struct RestaurantPlan {
    int restaurant;
    std::span<const LevelPlan> levels;
    /// As in PlistDataVariables::kitchen.
    std::span<const int> prices;
    /// What the casual player brings from the restaurant before.
    int coinsBroughtAlong;
};

/// The Indian restaurant has the burger bar's.
const RestaurantPlan& planOf(int restaurant);

std::set<std::string> codesOrderedUpTo(int restaurant, int lastLevel);
/// Whether a dish is first ordered in this level.
bool introducesDish(int restaurant, int level);

} // namespace zestivo
