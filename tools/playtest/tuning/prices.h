#pragma once

#include <span>
#include <stdexcept>
#include <vector>

// How a kitchen's upgrades are priced, so that a campaign buys one every few levels however rich or poor it
// comes in from the restaurant before.

namespace zestivo {

/// A casual player waits at most this many levels for its next upgrade.
inline constexpr int kMostLevelsBetweenUpgrades = 3;

struct CoinRange {
    int least;
    int most;
};

struct Purchase {
    /// The level before which the usual campaign buys it.
    int plannedAt;
    /// The first level before which the game sells it.
    int forSaleFrom = 0;
};

struct PricingPlan {
    /// In the order that the game recommends them.
    std::vector<Purchase> purchases;
    /// What the casual player earns in each level of the restaurant, on average.
    std::vector<int> earnings;
    /// What campaigns bring from the restaurant before.
    CoinRange broughtAlong;
};

/// The prices cannot keep every campaign in the range to the longest wait.
struct UnfairPrices : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// In the order of the purchases. Throws UnfairPrices.
std::vector<int> pricesFor(const PricingPlan& plan);

/// The level at which each purchase is made by a player that comes in with these coins, earns as the plan
/// says and buys all that it can before each level; the level count for one it never makes.
std::vector<int> purchaseLevels(const PricingPlan& plan, std::span<const int> prices, int broughtAlong);

/// The most levels between two of these purchases, or between the first level and the first of them.
int longestWait(std::span<const int> levels);

} // namespace zestivo
