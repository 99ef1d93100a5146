/*
 * Checks the game's balance by having simulated players play it. Campaigns or single levels are
 * played from a seed, and their results are judged into a Verdict: a summary to read and a list of
 * misses, where an empty list means that the check has passed. declareBalance() runs the checks
 * one after the other, prints a line of JSON for each and reports whether all of them passed.
 */
#include "playtest/tuning/balance.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "data/game_data.h"
#include "level/controller/level_score.h"
#include "playtest/player/campaign.h"
#include "playtest/player/saved_games.h"
#include "playtest/tuning/prices.h"
#include "playtest/tuning/tuning_verbs.h"
#include "playtest/tuning/variety.h"

namespace zestivo {
namespace {

constexpr int kMostCasualPlays = 200;
constexpr int kMostExpertPlays = 140;
constexpr int kMostCasualTries = 5;
// Compared with global levels from 0, so this covers levels 0 to 4, which the messages call 1 to
// 5.
constexpr int kLevelsWonAtOnce = 5;
/// A kitchen is finished in this last share of its restaurant's levels.
constexpr double kLateShare = 0.3;
/// The first finish of this global level never gives three stars.
constexpr int kLevelWithoutThreeStars = 6;

// Notes a miss and carries on, so one verdict can list everything that is wrong.
void require(Verdict& verdict, bool holds, std::string miss) {
    if (!holds) {
        verdict.misses.push_back(std::move(miss));
    }
}

// The game ends with this function and only the campaign is handed on. A judge that needs data
// read by the game has to keep the game itself, as checkVariety() does.
Campaign campaignOf(const CampaignRules& rules, std::uint64_t seed) {
    GameRun game({.seed = seed});
    return playCampaign(game, rules);
}

Verdict judgeFinish(const Campaign& campaign, int mostPlays) {
    Verdict verdict{fmt::format("{} keys in {} plays, at most {} tries, {} three stars at the first try",
                                campaign.keys, campaign.plays.size(), campaign.mostTries(),
                                campaign.threeStarsFirstTry())};
    // Both are needed: all the keys, and the end actually reached.
    require(verdict, campaign.keys == kGlobalLevels && campaign.hasReachedTheEnd, "the end is not reached");
    require(verdict, std::ssize(campaign.plays) <= mostPlays, "too many plays");
    require(verdict, campaign.gemsSpent == 0, "gems were spent");
    return verdict;
}

// Reads purchases from the number of upgrades left: a change between two plays in this restaurant
// means that something was bought. It appends the level of the last purchase to the summary and
// may add two misses, one for a long wait and one for when the kitchen was finished.
void judgeUpgrades(const Campaign& campaign, const RestaurantInfo& restaurant, Verdict& verdict) {
    // Nothing is for sale before the kitchen lesson.
    int lastBoughtAt = restaurant.firstLevel == 0 ? GameData::RunKitchenUpgradeTutorialAtLevel : 0;
    int longestWait = 0;
    // Empty until the restaurant's first play, which therefore counts as a change and is measured
    // from the starting level. If the restaurant is never played it stays empty, which is not 0,
    // so the kitchen counts as unfinished.
    std::optional<int> left;
    for (const CampaignPlay& play : campaign.plays) {
        if (play.result.restaurant == restaurant.number && left != play.upgradesLeft) {
            left = play.upgradesLeft;
            // With purchases seen at levels 2, 3 and 7, the waits after the first are 1 and 4. A
            // replay of an earlier level gives a negative wait, which the maximum ignores.
            longestWait = std::max(longestWait, play.result.level - lastBoughtAt);
            // The maximum keeps a purchase made while replaying an earlier level from moving this
            // back.
            lastBoughtAt = std::max(lastBoughtAt, play.result.level);
        }
    }
    verdict.summary += fmt::format(" {}", lastBoughtAt + 1);
    require(verdict, longestWait <= kMostLevelsBetweenUpgrades,
            fmt::format("{}: {} levels between two upgrades", restaurant.sceneName, longestWait));
    // In a restaurant of 15 levels the share is 4.5: a last purchase at level 11, counted from 0,
    // leaves 4 and passes, while one at level 10 leaves 5 and is too early.
    require(verdict, left == 0 && restaurant.levelCount - lastBoughtAt <= kLateShare * restaurant.levelCount,
            fmt::format("{}: the kitchen is finished early or never", restaurant.sceneName));
}

} // namespace

Verdict checkCasualCampaign(std::uint64_t seed) {
    return judgeCasualCampaign(campaignOf({.skill = kCasual}, seed));
}

// Kept apart from the playing, so that a campaign played elsewhere can be judged by the same
// rules.
Verdict judgeCasualCampaign(const Campaign& campaign) {
    Verdict verdict = judgeFinish(campaign, kMostCasualPlays);
    require(verdict, campaign.mostTries() <= kMostCasualTries, "too many tries at one level");
    require(verdict, campaign.threeStarsFirstTry() <= kGlobalLevels / 2, "three stars come too easily");
    for (const CampaignPlay& play : campaign.plays) {
        const int level = globalLevelOf(play.result.restaurant, play.result.level);
        const bool isWonAtOnce = play.attempt == 1 && play.result.won && play.result.key;
        // A win without the key is not enough here. Any second attempt at one of these levels is a
        // miss too, so a single early level can be listed more than once.
        require(verdict, isWonAtOnce || level >= kLevelsWonAtOnce,
                fmt::format("level {} is not won at the first try", level + 1));
    }
    verdict.summary += "; kitchens finished at their levels";
    for (const RestaurantInfo& restaurant : kRestaurants) {
        judgeUpgrades(campaign, restaurant, verdict);
    }
    // The tuner prices each kitchen for a range of these.
    verdict.summary += "; came in with";
    for (const RestaurantInfo& restaurant : kRestaurants) {
        // Plays are in the order they were made, so the first match is the player's arrival in the
        // restaurant. A dash stands for one that was never reached.
        const auto first = std::ranges::find(campaign.plays, restaurant.number,
                                             [](const CampaignPlay& play) { return play.result.restaurant; });
        verdict.summary +=
            first == campaign.plays.end() ? " -" : fmt::format(" {}", first->coinsBeforeShopping);
    }
    return verdict;
}

Verdict checkVariety(std::uint64_t seed) {
    // This run stays alive, for the level data that it has read.
    GameRun game({.seed = seed});
    return judgeVariety(playCampaign(game, {.skill = kCasual}));
}

Verdict checkExpertCampaign(std::uint64_t seed) {
    return judgeFinish(campaignOf({.skill = kExpert}, seed), kMostExpertPlays);
}

Verdict checkStuckWithoutUpgrades(std::uint64_t seed) {
    const Campaign campaign = campaignOf({.skill = kCasual, .buysUpgrades = false}, seed);
    Verdict verdict{fmt::format("{} keys", campaign.keys)};
    // Turns the usual goal round: this check passes only if the player falls short of all the
    // keys.
    require(verdict, campaign.keys < kGlobalLevels, "the game can be finished without upgrades");
    return verdict;
}

// Plays each level with a fully upgraded kitchen, once as a first finish and once as a replay,
// each in a game of its own so that nothing carries over.
Verdict checkThreeStarsEverywhere(std::uint64_t seed) {
    Verdict verdict;
    int plays = 0;
    for (int globalLevel = 0; globalLevel < kGlobalLevels; ++globalLevel) {
        const RestaurantInfo& restaurant = restaurantAt(globalLevel);
        for (const bool isReplay : {false, true}) {
            if (globalLevel == kLevelWithoutThreeStars && !isReplay) {
                continue;
            }
            // Gives each play its own seed, and each run seed a block of 2 * kGlobalLevels of
            // them. With 40 levels, seed 3 would use 240 to 318 and seed 4 would start at 320, so
            // neighbouring runs share no games. The count goes up only for levels that are really
            // played.
            GameRun game({.seed = seed * 2 * kGlobalLevels + plays++});
            startLevel(game, {.restaurant = restaurant.number,
                              .level = globalLevel - restaurant.firstLevel,
                              .isFullyUpgraded = true,
                              .isReplay = isReplay});
            const LevelResult result = playLevel(game, kExpert);
            require(verdict, result.stars == kMostStars,
                    fmt::format("level {}{} scores {}", globalLevel + 1, isReplay ? " replayed" : "",
                                result.score));
        }
    }
    // A play adds at most one miss, so the difference is the number of plays that got three stars.
    verdict.summary = fmt::format("three stars in {} of {} plays", plays - std::ssize(verdict.misses), plays);
    return verdict;
}

VerbAction declareBalance(CLI::App&) {
    return [](const RunOptions& run) {
        bool isBalanced = true;
        for (const auto& [name, check] : {std::pair{"casual", &checkCasualCampaign},
                                          {"expert", &checkExpertCampaign},
                                          {"no upgrades", &checkStuckWithoutUpgrades},
                                          {"full upgrades", &checkThreeStarsEverywhere},
                                          {"variety", &checkVariety}}) {
            const Verdict verdict = check(run.seed);
            // The ordered kind keeps the keys in the order written here, where plain json would
            // sort them.
            const nlohmann::ordered_json line{{"check", name},
                                              {"seed", run.seed},
                                              {"summary", verdict.summary},
                                              {"misses", verdict.misses}};
            fmt::print("{}\n", line.dump());
            // A check plays many levels, so its line is pushed out at once, even into a pipe.
            std::fflush(stdout);
            // The check has already run by now, so an earlier failure does not keep later ones
            // from being played and printed.
            isBalanced = isBalanced && verdict.misses.empty();
        }
        return isBalanced;
    };
}

} // namespace zestivo
