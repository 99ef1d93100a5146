#include "playtest/tuning/thresholds.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "data/restaurants.h"
#include "playtest/tuning/level_plans.h"

namespace zestivo {
namespace {

// What the key asks for, as a share of the casual player's usual score.
constexpr double kGentlePressure = 0.6;
constexpr double kOpeningPressure = 0.66;
constexpr double kClosingPressure = 0.82;
constexpr double kFinalePressure = 0.9;
constexpr double kPressurePerFinaleLevel = 0.02;
constexpr double kPressurePerRestaurant = 0.007;
constexpr int kFinaleLevels = 3;

// No key is missed in more than this share of the casual player's plays.
constexpr double kMostMisses = 0.04;
constexpr double kMostMissesInFinale = 0.15;
/// Where the key needs two stars, the win needs this share of them.
constexpr double kWinBelowKey = 0.87;
/// Three stars are for a gentle level's usual play, and elsewhere lie beyond a good one, towards the
/// expert's.
constexpr double kGentleThreeStars = 1.0;
constexpr double kGoodPlay = 0.8;
constexpr double kTowardsExpert = 0.3;
/// A key that is harder than planned is worse than any other miss of the plan, but for a level that the
/// casual player usually plays as well as the expert, three stars that it takes every time are worse still.
constexpr int kCostOfHarderKey = 4;
constexpr double kCostOfEasyThreeStars = 1.5;
/// These levels must be won at the first try, and so keep the key that the plan asks for.
constexpr int kLevelsWonAtOnce = 5;
constexpr int kRoundCoins = 5;

int shareOf(int score, double share) {
    return static_cast<int>(std::lround(score * share));
}

int finaleOf(int restaurant) {
    return levelCountOf(restaurant) - kFinaleLevels;
}

double pressureOf(int restaurant, int level) {
    if (introducesDish(restaurant, level)) {
        return kGentlePressure;
    }
    const int finale = finaleOf(restaurant);
    const double inRestaurant = level >= finale
                                    ? kFinalePressure + kPressurePerFinaleLevel * (level - finale)
                                    : std::lerp(kOpeningPressure, kClosingPressure, 1.0 * level / finale);
    return inRestaurant + kPressurePerRestaurant * unlockIndexOf(restaurant);
}

int keyScoreOf(const Thresholds& scores, const LevelPlan& plan) {
    return plan.starsForKey > 1 ? scores.twoStars : scores.target;
}

/// The nearest to the wanted scores that lie from `lowest` to `highest`.
std::optional<Thresholds> fitBetween(int lowest, int highest, int key, int threeStars,
                                     const LevelPlan& plan) {
    if (highest - lowest < 2) {
        return std::nullopt;
    }
    const int three = std::clamp(threeStars, lowest + 2, highest);
    const int wanted = plan.starsForKey > 1 ? shareOf(key, kWinBelowKey) : key;
    const int unit = plan.targets.starts_with("coins") ? kRoundCoins : 1;
    const int least = (lowest + unit - 1) / unit * unit;
    const int most = (three - 2 * unit) / unit * unit;
    const int target =
        plan.fixedTarget > 0 ? plan.fixedTarget : std::max(least, std::min(wanted / unit * unit, most));
    if (target < least || target > most) {
        return std::nullopt;
    }
    const int two = plan.starsForKey > 1 ? std::clamp(key, target + 1, three - 1) : (target + three) / 2;
    return Thresholds{.target = target, .twoStars = two, .threeStars = three};
}

/// A replay for a missed key asks for less. Any other is for the stars, and so its target is higher.
Thresholds replayOf(Thresholds scores, const LevelPlan& plan) {
    const int halfway = (scores.twoStars - scores.target) / 2;
    if (plan.starsForKey > 1) {
        scores.twoStars -= halfway;
    } else {
        scores.target += plan.targets.starts_with("coins") ? halfway / kRoundCoins * kRoundCoins : halfway;
    }
    return scores;
}

} // namespace

TunedLevel chooseThresholds(int restaurant, int level, const Findings& casual, const Findings& expert) {
    const LevelPlan& plan = planOf(restaurant).levels[level];
    const int usual = casual.scoreAt(0.5);
    const int good = casual.scoreAt(kGoodPlay);
    const int sure = expert.scoreAt(0);
    const int hardestKey = casual.scoreAt(level >= finaleOf(restaurant) ? kMostMissesInFinale : kMostMisses);
    const int key = std::min(shareOf(usual, pressureOf(restaurant, level)), hardestKey);
    const int threeStars = introducesDish(restaurant, level)
                               ? shareOf(usual, kGentleThreeStars)
                               : good + std::max(shareOf(sure - good, kTowardsExpert), 1);

    // A level ends when its target is met and the room is empty, so no such moment of the expert's may come
    // between the target and three stars.
    std::set<int> ends = expert.emptyRoomScores;
    ends.erase(ends.upper_bound(sure), ends.end());
    ends.insert(sure);

    const bool isGentle =
        introducesDish(restaurant, level) || globalLevelOf(restaurant, level) < kLevelsWonAtOnce;
    const auto shareWithThreeStars = [&casual](int threeStarScore) {
        const auto reaching =
            std::ranges::count_if(casual.scores, [&](int score) { return score >= threeStarScore; });
        return static_cast<double>(reaching) / static_cast<double>(casual.scores.size());
    };
    std::optional<Thresholds> best;
    const auto cost = [&](const Thresholds& scores) {
        const int harder = keyScoreOf(scores, plan) - key;
        const double easyThreeStars =
            isGentle ? 0 : kCostOfEasyThreeStars * usual * shareWithThreeStars(scores.threeStars);
        return std::max(harder * kCostOfHarderKey, -harder) + std::abs(scores.threeStars - threeStars) +
               easyThreeStars;
    };
    int lowest = 1;
    for (const int end : ends) {
        const std::optional<Thresholds> fitted = fitBetween(lowest, end, key, threeStars, plan);
        if (fitted && keyScoreOf(*fitted, plan) <= hardestKey && (!best || cost(*fitted) < cost(*best))) {
            best = fitted;
        }
        lowest = end + 1;
    }
    if (!best) {
        throw std::runtime_error(
            fmt::format("no scores suit level {}", globalLevelOf(restaurant, level) + 1));
    }
    return {.first = *best, .replay = replayOf(*best, plan)};
}

} // namespace zestivo
