/*
 * Measures levels by simulated play and prints their targets, star scores and upgrade prices as a
 * property list. For each level of a restaurant, tunedText runs a casual and an expert trial, has
 * thresholds chosen from both, and writes them for the first win and for the replay. The casual
 * player's mean coins gather level by level, and priceList turns them into prices once the last
 * level is done. The data goes to standard output and the progress lines to standard error, so the
 * output can be sent straight to a file.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "data/remote/level_keys.h"
#include "data/remote/level_sources.h"
#include "playtest/tuning/level_plans.h"
#include "playtest/tuning/prices.h"
#include "playtest/tuning/thresholds.h"
#include "playtest/tuning/tuning_verbs.h"
#include "progression/upgrades/recommendation.h"

namespace zestivo {
namespace {

constexpr int kCasualPlays = 40;
// No more than kCasualPlays, or the expert's seeds would run on into those of the next level.
constexpr int kExpertPlays = 24;
// The price list holds this many places in a row for each item.
constexpr int kUpgradesPerItem = 2;

constexpr const char* kOpening = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by tools/retune-levels; docs/levels.md explains the keys.
     Write no comment below this one: it would be read as a value. -->
<plist version="1.0">
<dict>
)";
constexpr const char* kClosing = "</dict>\n</plist>\n";

/// Collects one restaurant's keys and values.
struct WorldText {
    // A view only, so the text that it points to has to outlive this object.
    std::string_view prefix;
    std::string text{};

    // Pads the whole key element to 27 characters so that the values line up; a longer one is not
    // cut.
    void add(const std::string& name, std::string_view type, const std::string& value) {
        const std::string key = fmt::format("<key>{}{}</key>", prefix, name);
        text += fmt::format("  {0:27} <{1}>{2}</{1}>\n", key, type, value);
    }
};

// The first level's keys are T1L1, TAL1, StarScoreL1 and StarsL1 for the first win, and T2L1,
// TA2L1, StarScore2L1 and Stars2L1 for the replay, each after the world's prefix. Both variants
// share the plan's targets and stars, and differ only in their scores.
void addVariant(WorldText& world, int restaurant, int level, const Thresholds& scores, bool isReplay) {
    const LevelPlan& plan = planOf(restaurant).levels[level];
    const std::string ending = fmt::format("{}L{}", isReplay ? "2" : "", level + 1);
    world.add((isReplay ? "T" : "T1") + ending, "string", std::string(plan.targets));
    world.add("TA" + ending, "string",
              fmt::format("{}", fmt::join(targetAmounts(restaurant, level, scores.target), ",")));
    world.add("StarScore" + ending, "string",
              fmt::format("{},{},{}", scores.target, scores.twoStars, scores.threeStars));
    world.add("Stars" + ending, "integer", std::to_string(plan.starsForKey));
}

// The shares 0, 0.5 and 1 give the casual player's lowest, middle and highest score.
void report(int globalLevel, std::string_view targets, const Findings& casual, const Findings& expert,
            const Thresholds& scores) {
    fmt::print(stderr, "level {:3} {:20} casual {} {} {}, expert {}, room empty at {}: stars {} {} {}\n",
               globalLevel + 1, targets, casual.scoreAt(0), casual.scoreAt(0.5), casual.scoreAt(1),
               expert.scoreAt(0), fmt::join(expert.emptyRoomScores, " "), scores.target, scores.twoStars,
               scores.threeStars);
}

/// The kitchen's upgrades in the order that the game recommends them, each with its place in the price list.
struct PricedUpgrade {
    Purchase purchase;
    std::size_t priceKey;
};

// Buys its way through a kitchen in memory: it asks for the recommended item, notes the upgrade,
// raises the item's level and asks again, until nothing is recommended. Without the raise the same
// item would come up again.
std::vector<PricedUpgrade> upgradesInOrder(int restaurant) {
    const RestaurantPlan& plan = planOf(restaurant);
    std::vector<ItemState> kitchen;
    for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
        kitchen.push_back({.item = item});
    }
    std::vector<PricedUpgrade> upgrades;
    // Asks as of the restaurant's last level; the level from which an item is for sale is kept
    // apart, in forSaleFrom.
    while (const std::optional<int> itemId = recommendedItem(kitchen, levelCountOf(restaurant) - 1)) {
        ItemState& state = *std::ranges::find(kitchen, *itemId, [](const ItemState& s) { return s.item.id; });
        const std::size_t index = upgrades.size();
        // The plan has one purchase level for each upgrade, matched by order, so running out of
        // them means that the plan is too short.
        if (index >= plan.purchaseLevels.size()) {
            throw std::runtime_error(
                fmt::format("{}: not every upgrade is planned", sceneNameOf(restaurant)));
        }
        const Purchase purchase{.plannedAt = plan.purchaseLevels[index],
                                .forSaleFrom = state.item.unlocksAt.value_or(0)};
        // Taken before the level is raised: for an item with id 3, the upgrade from level 1 has
        // place 2 * 3 + 1 - 1 = 6, and the one from level 2 has place 7.
        upgrades.push_back(
            {purchase, static_cast<std::size_t>(kUpgradesPerItem * state.item.id + state.level - 1)});
        ++state.level;
    }
    return upgrades;
}

/// Prices the upgrades from what the casual player earns in each level.
std::vector<int> priceList(int restaurant, const std::vector<int>& earnings) {
    const RestaurantPlan& plan = planOf(restaurant);
    // Prices fixed in the plan win over the earnings, and are returned as they stand.
    if (!plan.prices.empty()) {
        return {plan.prices.begin(), plan.prices.end()};
    }
    const std::vector<PricedUpgrade> upgrades = upgradesInOrder(restaurant);
    PricingPlan pricing{.earnings = earnings, .broughtAlong = plan.coinsBroughtAlong};
    for (const PricedUpgrade& upgrade : upgrades) {
        pricing.purchases.push_back(upgrade.purchase);
    }
    const std::vector<int> inOrder = pricesFor(pricing);
    fmt::print(stderr, "{} costs {} in all and pays {}\n", sceneNameOf(restaurant),
               std::accumulate(inOrder.begin(), inOrder.end(), 0),
               std::accumulate(earnings.begin(), earnings.end(), 0));
    // Shows when the upgrades would be bought by a player who arrives with the fewest coins, and
    // by one with the most.
    for (const int arrival : {plan.coinsBroughtAlong.least, plan.coinsBroughtAlong.most}) {
        const std::vector<int> levels = purchaseLevels(pricing, inOrder, arrival);
        fmt::print(stderr, "{} with {} coins buys at {}\n", sceneNameOf(restaurant), arrival,
                   fmt::join(levels, " "));
    }
    // Prices come in the order of purchase but are written in the order of the keys, so each moves
    // to its upgrade's place. A key without an upgrade stays at 0.
    std::vector<int> prices(priceKeysOf(restaurant).size());
    for (std::size_t index = 0; index < upgrades.size(); ++index) {
        prices[upgrades[index].priceKey] = inOrder[index];
    }
    return prices;
}

std::string tunedText(const LevelSource& source, std::uint64_t seed) {
    const int restaurant = source.restaurant;
    const RestaurantPlan& plan = planOf(restaurant);
    WorldText world{source.worldPrefix};
    std::vector<int> earnings;
    for (int level = 0; level < levelCountOf(restaurant); ++level) {
        const int globalLevel = globalLevelOf(restaurant, level);
        // Gives each level a block of 40 seeds, so that no two levels share a casual play's seed.
        // The expert starts from the same seed and uses the first 24 of the block.
        const std::uint64_t firstSeed = (seed * kGlobalLevels + globalLevel) * kCasualPlays;
        const Findings casual =
            runTrial({restaurant, level, kCasual, upgradesPlannedBy(plan, level)}, kCasualPlays, firstSeed);
        const Findings expert =
            runTrial({.restaurant = restaurant, .level = level, .skill = kExpert, .isFullyUpgraded = true},
                     kExpertPlays, firstSeed);
        const TunedLevel tuned = chooseThresholds(restaurant, level, casual, expert);
        report(globalLevel, plan.levels[level].targets, casual, expert, tuned.first);
        addVariant(world, restaurant, level, tuned.first, false);
        addVariant(world, restaurant, level, tuned.replay, true);
        world.text += '\n';
        // The target decides where each play would have ended, so the coins can be counted only
        // after the thresholds are chosen.
        earnings.push_back(casual.meanCoinsWith(tuned.first.target));
    }
    const std::vector<int> prices = priceList(restaurant, earnings);
    const std::vector<std::string> priceKeys = priceKeysOf(restaurant);
    for (std::size_t index = 0; index < priceKeys.size(); ++index) {
        world.add(priceKeys[index], "integer", std::to_string(prices[index]));
    }
    return world.text;
}

} // namespace

VerbAction declareTune(CLI::App& commandLine) {
    // The number is filled in when the command line is parsed, after this function has returned.
    // The action holds a share in it, which keeps it alive until then.
    const auto number = std::make_shared<int>();
    commandLine.add_option("N", *number, "Prints a new assets/levels/N.plist")
        ->required()
        ->check(CLI::IsMember({1, 3, 4, 5, 6}));
    return [number](const RunOptions& run) {
        std::vector<std::string> worlds;
        // Several sources may name the same file, and their blocks then go into one dictionary.
        for (const LevelSource& source : kLevelSources) {
            if (source.defaultText == fmt::format("levels/{}.plist", *number)) {
                worlds.push_back(tunedText(source, run.seed));
            }
        }
        fmt::print("{}{}{}", kOpening, fmt::join(worlds, "\n"), kClosing);
        return true;
    };
}

} // namespace zestivo
