#include "playtest/tuning/prices.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <ranges>

namespace zestivo {
namespace {

/// The usual campaign pays this share of what it has for an upgrade at its planned level, so that one a
/// little poorer buys it a level later at most.
constexpr double kShareOfPurse = 0.85;
constexpr int kRoundPrice = 10;
/// The coins brought along pay for this many of the first upgrades in equal parts. Were they all in the first
/// price, a poorer campaign than the usual one would wait long for it, and a richer one would find the next
/// ones cheap and buy them all at once.
constexpr std::size_t kPurchasesSharingArrival = 5;
/// Campaigns earn this much more or less than the usual one, on top of what they bring along.
constexpr double kEarningsSpread = 0.1;
constexpr int kArrivalStep = 20;

/// What a campaign earns before a level.
class Earnings {
public:
    Earnings(std::span<const int> perLevel, double factor) : before_{0} {
        for (const int coins : perLevel) {
            before_.push_back(before_.back() + static_cast<int>(std::lround(coins * factor)));
        }
    }

    int before(int level) const { return before_[static_cast<std::size_t>(std::max(level, 0))]; }
    int levelCount() const { return static_cast<int>(before_.size()) - 1; }

private:
    std::vector<int> before_;
};

int roundedPrice(double coins) {
    return static_cast<int>(std::lround(coins / kRoundPrice)) * kRoundPrice;
}

int roundedUp(int coins) {
    return (coins + kRoundPrice - 1) / kRoundPrice * kRoundPrice;
}

/// The prices at which the usual campaign, with coins halfway through the range, buys each upgrade at its
/// planned level and keeps a share of its coins back each time.
std::vector<int> pricesAtPlannedLevels(const PricingPlan& plan) {
    std::vector<int> prices;
    const int shareOfArrival = std::midpoint(plan.broughtAlong.least, plan.broughtAlong.most) /
                               static_cast<int>(kPurchasesSharingArrival);
    int coins = 0;
    auto purchase = plan.purchases.begin();
    for (int level = 0; level < std::ssize(plan.earnings); ++level) {
        for (; purchase != plan.purchases.end() && purchase->plannedAt == level; ++purchase) {
            if (prices.size() < kPurchasesSharingArrival) {
                coins += shareOfArrival;
            }
            prices.push_back(roundedPrice(coins * kShareOfPurse));
            coins -= prices.back();
        }
        coins += plan.earnings[static_cast<std::size_t>(level)];
    }
    if (prices.size() != plan.purchases.size()) {
        throw UnfairPrices("a purchase is planned out of order or after the last level");
    }
    return prices;
}

/// Raises the later prices so that the whole kitchen costs what the restaurant pays, and campaigns come into
/// the next about as rich as they came into this one.
void chargeWhatTheRestaurantPays(const PricingPlan& plan, std::vector<int>& prices) {
    const int earned = std::accumulate(plan.earnings.begin(), plan.earnings.end(), 0);
    const auto later =
        prices.begin() + static_cast<std::ptrdiff_t>(std::min(kPurchasesSharingArrival, prices.size()));
    const int laterPrices = std::accumulate(later, prices.end(), 0);
    const int beyond = earned - std::accumulate(prices.begin(), prices.end(), 0);
    if (beyond > 0 && laterPrices > 0) {
        for (auto price = later; price != prices.end(); ++price) {
            *price += roundedPrice(1.0 * beyond * *price / laterPrices);
        }
    }
}

/// The first level from `earliest` before which a campaign has `cost` in all, or the level count.
int levelAffording(const Earnings& earnings, int arrival, int earliest, int cost) {
    int level = earliest;
    while (level < earnings.levelCount() && arrival + earnings.before(level) < cost) {
        ++level;
    }
    return level;
}

/// One of the campaigns that the prices must suit, with the level of its last purchase.
struct Campaign {
    int arrival;
    const Earnings* earnings;
    int lastPurchase = 0;
    int longestWait = 0;

    /// The most that the purchases so far and the next may cost in all, for this campaign to wait no longer
    /// than it may for the next.
    int mostInAllForNext() const {
        const int latest = std::min(lastPurchase + kMostLevelsBetweenUpgrades, earnings->levelCount() - 1);
        return arrival + earnings->before(latest);
    }

    /// The least that the purchases up to one may cost in all, for this campaign, which pays for the next
    /// one at its own pace, not to wait for it longer than it may.
    int leastInAllBefore(int costOfNextInAll) const {
        const int buysNext = levelAffording(*earnings, arrival, 0, costOfNextInAll);
        const int tooEarly = buysNext - kMostLevelsBetweenUpgrades - 1;
        return tooEarly < 0 ? 0 : arrival + earnings->before(tooEarly) + 1;
    }
};

/// Campaigns with the coins of the range, each earning less than usual, as usual, or more.
class Campaigns {
public:
    explicit Campaigns(const PricingPlan& plan)
        : curves_{Earnings(plan.earnings, 1 - kEarningsSpread), Earnings(plan.earnings, 1),
                  Earnings(plan.earnings, 1 + kEarningsSpread)} {
        std::vector<int> arrivals;
        for (int coins = plan.broughtAlong.least; coins < plan.broughtAlong.most; coins += kArrivalStep) {
            arrivals.push_back(coins);
        }
        arrivals.push_back(plan.broughtAlong.most);
        for (const Earnings& curve : curves_) {
            for (const int arrival : arrivals) {
                all_.push_back({.arrival = arrival, .earnings = &curve});
            }
        }
    }

    Campaigns(const Campaigns&) = delete;
    Campaigns& operator=(const Campaigns&) = delete;

    const std::vector<Campaign>& all() const { return all_; }
    const Earnings& fastest() const { return curves_.back(); }

    int mostInAllForNext() const {
        return std::ranges::min(all_ | std::views::transform(&Campaign::mostInAllForNext));
    }

    void buy(const Purchase& purchase, int costInAll) {
        for (Campaign& campaign : all_) {
            const int earliest = std::max(campaign.lastPurchase, purchase.forSaleFrom);
            const int level = levelAffording(*campaign.earnings, campaign.arrival, earliest, costInAll);
            campaign.longestWait = std::max(campaign.longestWait, level - campaign.lastPurchase);
            campaign.lastPurchase = level;
        }
    }

    /// Throws UnfairPrices for any campaign that waited too long or never bought them all.
    void requireFairness() const {
        for (const Campaign& campaign : all_) {
            if (campaign.longestWait > kMostLevelsBetweenUpgrades ||
                campaign.lastPurchase >= campaign.earnings->levelCount()) {
                throw UnfairPrices(fmt::format("a campaign with {} coins waits {} levels for an upgrade",
                                               campaign.arrival, campaign.longestWait));
            }
        }
    }

private:
    std::vector<Earnings> curves_;
    std::vector<Campaign> all_;
};

/// The least that the purchases up to each must cost in all, so that no campaign is done with them long
/// before the next is for sale, or so early with one that it waits too long for the next.
std::vector<int> floorsBeforeLaterSales(const PricingPlan& plan, const Campaigns& campaigns) {
    std::vector<int> floors(plan.purchases.size(), 0);
    for (std::size_t index = floors.size() - 1; index-- > 0;) {
        const int tooEarly = plan.purchases[index + 1].forSaleFrom - kMostLevelsBetweenUpgrades - 1;
        if (tooEarly >= 0) {
            floors[index] = plan.broughtAlong.most + campaigns.fastest().before(tooEarly) + 1;
        }
        if (floors[index + 1] > 0) {
            for (const Campaign& campaign : campaigns.all()) {
                floors[index] = std::max(floors[index], campaign.leastInAllBefore(floors[index + 1]));
            }
        }
    }
    return floors;
}

} // namespace

std::vector<int> pricesFor(const PricingPlan& plan) {
    std::vector<int> paced = pricesAtPlannedLevels(plan);
    chargeWhatTheRestaurantPays(plan, paced);
    Campaigns campaigns(plan);
    const std::vector<int> floors = floorsBeforeLaterSales(plan, campaigns);
    std::vector<int> prices;
    int spent = 0;
    for (std::size_t index = 0; index < plan.purchases.size(); ++index) {
        const int least = roundedUp(std::max(spent + kRoundPrice, floors[index]));
        const int most = campaigns.mostInAllForNext() / kRoundPrice * kRoundPrice;
        if (least > most) {
            throw UnfairPrices(
                fmt::format("upgrade {} must cost from {} to {} coins in all", index + 1, least, most));
        }
        const int inAll = std::clamp(spent + paced[index], least, most);
        prices.push_back(inAll - spent);
        spent = inAll;
        campaigns.buy(plan.purchases[index], inAll);
    }
    campaigns.requireFairness();
    return prices;
}

std::vector<int> purchaseLevels(const PricingPlan& plan, std::span<const int> prices, int broughtAlong) {
    const Earnings earnings(plan.earnings, 1);
    std::vector<int> levels;
    int spent = 0;
    int level = 0;
    for (std::size_t index = 0; index < plan.purchases.size(); ++index) {
        spent += prices[index];
        level =
            levelAffording(earnings, broughtAlong, std::max(level, plan.purchases[index].forSaleFrom), spent);
        levels.push_back(level);
    }
    return levels;
}

int longestWait(std::span<const int> levels) {
    int longest = 0;
    int last = 0;
    for (const int level : levels) {
        longest = std::max(longest, level - last);
        last = level;
    }
    return longest;
}

} // namespace zestivo
