#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "playtest/tuning/prices.h"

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
    /// The level before which the casual player buys each upgrade, in the order that the game recommends
    /// them.
    std::span<const int> purchaseLevels;
    /// As in PlistDataVariables::kitchen; where it is empty, the prices follow from what the casual player
    /// earns.
    std::span<const int> prices;
    /// What the casual player brings from the restaurant before, as campaigns on many seeds measure it.
    CoinRange coinsBroughtAlong;
};

/// The Indian restaurant has the burger bar's.
const RestaurantPlan& planOf(int restaurant);

/// How many upgrades the casual player has bought by the time it plays this level.
int upgradesPlannedBy(const RestaurantPlan& plan, int level);

std::set<std::string> codesOrderedUpTo(int restaurant, int lastLevel);
/// Whether a dish is first ordered in this level.
bool introducesDish(int restaurant, int level);

} // namespace zestivo
