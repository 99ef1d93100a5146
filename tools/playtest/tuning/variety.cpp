/*
 * Checks the level data and a casual player's campaign against rules for variety and difficulty,
 * and gathers a message for each breach. The rules on targets read the level data alone, for both
 * variants, while those on new dishes and closing levels also look at how the campaign went. The
 * checks share one Verdict and report through require, which notes a miss and lets the judging go
 * on, so that one run can show several problems.
 */
#include "playtest/tuning/variety.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <set>
#include <string>

#include "data/level_data.h"
#include "playtest/tuning/level_plans.h"

namespace zestivo {
namespace {

// Across its levels, each restaurant but the breakfast one has to use exactly this many kinds.
constexpr int kTargetKinds = 7;
constexpr int kMostLevelsWithOneSet = 2;
/// The first global level that may ask for likes; the one before it teaches them.
constexpr int kFirstLevelWithLikes = 7;
/// A restaurant ends on this many of its hardest levels.
constexpr int kClosingLevels = 3;
/// The targets that one slip loses.
constexpr const char* kForbidding[] = {"nlc1", "trash1", "burn1"};

using TargetSet = std::set<std::string>;

// As a set it ignores order and repeats, so the same targets written in another order compare as
// equal.
TargetSet targetSetOf(std::string_view targets) {
    TargetSet words;
    for (const auto word : std::views::split(targets, '+')) {
        words.emplace(word.begin(), word.end());
    }
    return words;
}

void require(Verdict& verdict, bool holds, std::string miss) {
    if (!holds) {
        verdict.misses.push_back(std::move(miss));
    }
}

// The pointer to member picks the targets for the first win or for the replay, so that one
// function judges both.
void judgeTargets(const std::vector<std::string> PlistDataVariables::*variant, Verdict& verdict) {
    // Kept outside the loop over restaurants, so a run of equal sets goes on from one restaurant's
    // last level into the next one's first.
    std::vector<TargetSet> inARow;
    for (const RestaurantInfo& restaurant : kRestaurants) {
        TargetSet kinds;
        const std::vector<std::string>& targets = levelDataOf(restaurant.number)->*variant;
        for (int level = 0; level < restaurant.levelCount; ++level) {
            const int globalLevel = restaurant.firstLevel + level;
            const TargetSet words = targetSetOf(targets[level]);
            kinds.insert(words.begin(), words.end());
            // Global levels count from 0 and the messages from 1, so the first level that may ask
            // for likes is reported as level 8.
            require(verdict, globalLevel >= kFirstLevelWithLikes || !words.contains("likes1"),
                    fmt::format("level {} asks for likes", globalLevel + 1));
            if (!inARow.empty() && inARow.back() != words) {
                inARow.clear();
            }
            inARow.push_back(words);
            // The third equal set in a row is a miss, and so is each further one until the targets
            // change.
            require(verdict, std::ssize(inARow) <= kMostLevelsWithOneSet,
                    fmt::format("level {} has the targets of the two before", globalLevel + 1));
        }
        require(verdict, restaurant.number == kBreakfastRestaurant || std::ssize(kinds) == kTargetKinds,
                fmt::format("{} uses {} kinds of target", restaurant.sceneName, kinds.size()));
    }
}

/// How much of the casual player's first try the key asked for.
std::map<int, double> strainByGlobalLevel(const Campaign& casual) {
    std::map<int, double> strain;
    for (const CampaignPlay& play : casual.plays) {
        const LevelResult& result = play.result;
        // Later attempts are left out, as the strain is that of meeting the level for the first
        // time.
        if (play.attempt == 1) {
            const PlistDataVariables& data = *levelDataOf(result.restaurant);
            // The stars required count from 1 and the scores from 0: a key for 2 stars reads the
            // score at index 1.
            const int keyScore = data.plistStarScore[result.level][data.plistStarsRequire[result.level] - 1];
            // A key score of 600 against a first try of 800 is a strain of 0.75, and above 1 the
            // first try fell short. A score of 0 counts as 1, to keep the division defined.
            strain[globalLevelOf(result.restaurant, result.level)] =
                1.0 * keyScore / std::max(result.score, 1);
        }
    }
    return strain;
}

void judgeGentleIntroductions(const Campaign& casual, Verdict& verdict) {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        const PlistDataVariables& data = *levelDataOf(restaurant.number);
        for (int level = 0; level < restaurant.levelCount; ++level) {
            if (!introducesDish(restaurant.number, level)) {
                continue;
            }
            const int globalLevel = restaurant.firstLevel + level;
            // A time limit may stay, as long as it is generous; nothing is forbidden.
            const TargetSet words = targetSetOf(data.plistTargets[level]);
            const bool forbidsNothing =
                std::ranges::none_of(kForbidding, [&](const char* word) { return words.contains(word); });
            const bool isGentle = forbidsNothing && data.plistStarsRequire[level] == 1;
            // A second attempt in the campaign shows that the first one did not win the level.
            const bool isWonAtOnce = std::ranges::none_of(casual.plays, [&](const CampaignPlay& play) {
                return play.attempt > 1 && play.result.restaurant == restaurant.number &&
                       play.result.level == level;
            });
            require(verdict, isGentle && isWonAtOnce,
                    fmt::format("level {} brings a dish and is not gentle", globalLevel + 1));
        }
    }
}

/// The closing levels strain the casual player more, on average, than any run of as many levels before them.
void judgeClosingLevels(const Campaign& casual, Verdict& verdict) {
    const std::map<int, double> strain = strainByGlobalLevel(casual);
    // Looks levels up with at, which throws for a missing one, so the campaign needs a first
    // attempt at every level of each restaurant.
    const auto meanStrain = [&strain](int firstGlobalLevel) {
        double sum = 0;
        for (int level = firstGlobalLevel; level < firstGlobalLevel + kClosingLevels; ++level) {
            sum += strain.at(level);
        }
        return sum / kClosingLevels;
    };
    for (const RestaurantInfo& restaurant : kRestaurants) {
        // With 12 levels from global level 10, the closing ones start at 10 + 12 - 3 = 19. The
        // runs compared with them start at 10 to 16, so the last covers 16 to 18 and none overlaps
        // the closing levels.
        const int closing = restaurant.firstLevel + restaurant.levelCount - kClosingLevels;
        for (int first = restaurant.firstLevel; first + kClosingLevels <= closing; ++first) {
            // The comparison is strict, so an earlier run that is just as hard is also a miss.
            require(verdict, meanStrain(first) < meanStrain(closing),
                    fmt::format("{}: levels {} to {} are harder than its last", restaurant.sceneName,
                                first + 1, first + kClosingLevels));
        }
    }
}

} // namespace

Verdict judgeVariety(const Campaign& casual) {
    Verdict verdict{"targets, new dishes and closing levels"};
    for (const auto variant : {&PlistDataVariables::plistTargets, &PlistDataVariables::plistTargets2}) {
        judgeTargets(variant, verdict);
    }
    judgeGentleIntroductions(casual, verdict);
    judgeClosingLevels(casual, verdict);
    return verdict;
}

} // namespace zestivo
