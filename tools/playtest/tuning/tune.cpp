#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/remote/level_keys.h"
#include "data/remote/level_sources.h"
#include "playtest/tuning/level_plans.h"
#include "playtest/tuning/thresholds.h"
#include "playtest/tuning/tuning_verbs.h"
#include "progression/upgrades/recommendation.h"

namespace zestivo {
namespace {

constexpr int kCasualPlays = 40;
constexpr int kExpertPlays = 24;
/// An upgrade costs this share of what the casual player has on it, so that a poorer campaign than the
/// usual one buys it a level later at most.
constexpr double kShareOfPurse = 0.85;
constexpr int kRoundPrice = 10;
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
    std::string_view prefix;
    std::string text{};

    void add(const std::string& name, std::string_view type, const std::string& value) {
        const std::string key = fmt::format("<key>{}{}</key>", prefix, name);
        text += fmt::format("  {0:27} <{1}>{2}</{1}>\n", key, type, value);
    }
};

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

void report(int globalLevel, std::string_view targets, const Findings& casual, const Findings& expert,
            const Thresholds& scores) {
    fmt::print(stderr, "level {:3} {:20} casual {} {} {}, expert {}, room empty at {}: stars {} {} {}\n",
               globalLevel + 1, targets, casual.scoreAt(0), casual.scoreAt(0.5), casual.scoreAt(1),
               expert.scoreAt(0), fmt::join(expert.emptyRoomScores, " "), scores.target, scores.twoStars,
               scores.threeStars);
}

/// Sets the price of each upgrade to a share of what the casual player has when the plan says that it buys
/// it.
class PriceList {
public:
    explicit PriceList(int restaurant)
        : restaurant_(restaurant),
          plan_(planOf(restaurant)),
          coins_(plan_.coinsBroughtAlong),
          prices_(plan_.prices.begin(), plan_.prices.end()) {
        for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
            kitchen_.push_back({.item = item});
        }
        if (prices_.empty()) {
            prices_.resize(priceKeysOf(restaurant).size());
        }
    }

    void buyBefore(int level) {
        for (const int at : plan_.purchaseLevels) {
            if (at == level && plan_.prices.empty()) {
                buy(level);
            }
        }
    }

    void earn(int coins) { coins_ += coins; }
    int coins() const { return coins_; }
    const std::vector<int>& prices() const { return prices_; }

private:
    void buy(int level) {
        const std::optional<int> itemId = recommendedItem(kitchen_, level);
        const auto state = std::ranges::find(kitchen_, itemId, [](const ItemState& s) { return s.item.id; });
        const bool isForSale = itemId && (!state->item.unlocksAt || level >= *state->item.unlocksAt);
        if (!isForSale) {
            throw std::runtime_error(
                fmt::format("{}: nothing is for sale before level {}", sceneNameOf(restaurant_), level + 1));
        }
        const int price = static_cast<int>(std::lround(coins_ * kShareOfPurse / kRoundPrice)) * kRoundPrice;
        prices_[kUpgradesPerItem * state->item.id + state->level - 1] = price;
        coins_ -= price;
        ++state->level;
    }

    int restaurant_;
    const RestaurantPlan& plan_;
    int coins_;
    std::vector<int> prices_;
    std::vector<ItemState> kitchen_;
};

std::string tunedText(const LevelSource& source, std::uint64_t seed) {
    const int restaurant = source.restaurant;
    const RestaurantPlan& plan = planOf(restaurant);
    WorldText world{source.worldPrefix};
    PriceList prices(restaurant);
    for (int level = 0; level < levelCountOf(restaurant); ++level) {
        const int globalLevel = globalLevelOf(restaurant, level);
        const std::uint64_t firstSeed = (seed * kGlobalLevels + globalLevel) * kCasualPlays;
        prices.buyBefore(level);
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
        prices.earn(casual.meanCoinsWith(tuned.first.target));
    }
    fmt::print(stderr, "{} leaves with {} coins\n", sceneNameOf(restaurant), prices.coins());
    const std::vector<std::string> priceKeys = priceKeysOf(restaurant);
    for (std::size_t index = 0; index < priceKeys.size(); ++index) {
        world.add(priceKeys[index], "integer", std::to_string(prices.prices()[index]));
    }
    return world.text;
}

} // namespace

VerbAction declareTune(CLI::App& commandLine) {
    const auto number = std::make_shared<int>();
    commandLine.add_option("N", *number, "Prints a new assets/levels/N.plist")
        ->required()
        ->check(CLI::IsMember({1, 3, 4, 5, 6}));
    return [number](const RunOptions& run) {
        std::vector<std::string> worlds;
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
