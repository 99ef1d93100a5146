#include <gmock/gmock.h>

#include "playtest/tuning/prices.h"

namespace zestivo {
namespace {

/// A kitchen of twenty levels that pays more as it fills, whose third and fourth upgrades are for sale from
/// its third level, and its last two from its fifteenth.
PricingPlan kitchenPlan(CoinRange broughtAlong) {
    PricingPlan plan{.earnings = {100, 130, 140, 160, 170, 260, 370, 380, 570, 270,
                                  430, 310, 390, 330, 370, 450, 390, 390, 350, 300},
                     .broughtAlong = broughtAlong};
    const int plannedAt[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 13, 14, 16};
    const int forSaleFrom[] = {0, 0, 2, 2, 0, 0, 0, 0, 0, 0, 14, 14};
    for (std::size_t index = 0; index < std::size(plannedAt); ++index) {
        plan.purchases.push_back({.plannedAt = plannedAt[index], .forSaleFrom = forSaleFrom[index]});
    }
    return plan;
}

TEST(Prices, LetEveryCampaignInTheRangeBuyEveryFewLevels) {
    const PricingPlan plan = kitchenPlan({.least = 1000, .most = 2200});
    const std::vector<int> prices = pricesFor(plan);
    for (int arrival = plan.broughtAlong.least; arrival <= plan.broughtAlong.most; arrival += 50) {
        const std::vector<int> levels = purchaseLevels(plan, prices, arrival);
        EXPECT_LE(longestWait(levels), kMostLevelsBetweenUpgrades) << arrival << " coins";
        EXPECT_LT(levels.back(), std::ssize(plan.earnings)) << arrival << " coins";
    }
}

TEST(Prices, AreRefusedWhenNoListSuitsSoWideARange) {
    EXPECT_THROW(pricesFor(kitchenPlan({.least = 100, .most = 4000})), UnfairPrices);
}

TEST(Prices, WaitsAreCountedFromTheFirstLevel) {
    const struct {
        std::vector<int> levels;
        int wait;
    } cases[] = {
        {{}, 0},
        {{0, 0, 2, 2, 5}, 3},
        {{4, 5}, 4},
        {{0, 1, 2, 14}, 12},
    };
    for (const auto& [levels, wait] : cases) {
        EXPECT_EQ(longestWait(levels), wait) << testing::PrintToString(levels);
    }
}

} // namespace
} // namespace zestivo
