/*
 * Judges a level by comparing the tally with the targets and the star scores. A target of
 * kNoTarget takes no part, which the tests rule out before they compare. isTargetAchieved() feeds
 * the live counters and targets into these tests and records a missed target as the reason.
 */
#include "level/controller/level_score.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestivo {
namespace {

using enum MainGameController::GameOverReason;

bool isMet(int target, int made) {
    return target != kNoTarget && made >= target;
}

// Not the opposite of isMet(): without a target both are false.
bool isMissed(int target, int made) {
    return target != kNoTarget && made < target;
}

} // namespace

bool meetsAnyTarget(const LevelTargets& targets, const Tally& tally) {
    return isMet(targets.coins, tally.coins) || isMet(targets.dishes, tally.dishes) ||
           isMet(targets.likes, tally.likes);
}

std::optional<MainGameController::GameOverReason> missedTarget(const LevelTargets& targets,
                                                               const Tally& tally) {
    if (isMissed(targets.likes, tally.likes)) {
        return LIKES;
    }
    if (isMissed(targets.dishes, tally.dishes)) {
        return DISHES;
    }
    if (isMissed(targets.coins, tally.coins)) {
        return COINS;
    }
    return std::nullopt;
}

int scoreOf(const LevelTargets& targets, const Tally& tally) {
    if (targets.likes != kNoTarget) {
        return tally.likes;
    }
    if (targets.dishes != kNoTarget) {
        return tally.dishes;
    }
    return targets.coins != kNoTarget ? tally.coins : 0;
}

// Meant for won levels only: a score below both limits still gives 1 star.
int starsFor(int score, const StarScores& scores) {
    if (score >= scores.threeStars) {
        return kMostStars;
    }
    return score >= scores.twoStars ? 2 : 1;
}

// The breakfast restaurant goes by one figure, with coins put before likes and dishes, unlike
// scoreOf(). Elsewhere any figure that has a target can reach the score.
bool reachesThreeStars(int restaurant, const LevelTargets& targets, const Tally& tally, int threeStarScore) {
    if (restaurant == kBreakfastRestaurant) {
        return (targets.coins != kNoTarget ? tally.coins : scoreOf(targets, tally)) >= threeStarScore;
    }
    const auto reaches = [threeStarScore](int target, int made) {
        return target != kNoTarget && made >= threeStarScore;
    };
    return reaches(targets.coins, tally.coins) || reaches(targets.dishes, tally.dishes) ||
           reaches(targets.likes, tally.likes);
}

Tally currentTally() {
    return {.coins = MainGameController::totalMoneyMade,
            .dishes = SharedPreferences::SoldDishes.get(),
            .likes = SharedPreferences::LikesFromCustomers.get()};
}

StarScores starScoresOf(int restaurant, int level) {
    const GameData::Rows& rows =
        restaurant == kBreakfastRestaurant ? *GameData::StarsScoreRes05 : *GameData::StarsScore;
    // A row of 100, 200, 300 gives two stars from 200 and three from 300; a shorter or absent row
    // keeps both out of reach.
    if (level >= std::ssize(rows) || std::ssize(rows[level]) < kMostStars) {
        return {};
    }
    return {.twoStars = rows[level][1], .threeStars = rows[level][2]};
}

bool isTargetAchieved() {
    const LevelTargets targets = TargetHandler::get();
    const Tally tally = currentTally();
    // A miss is noted even on a win: with the coins met and the likes missed, the reason becomes
    // LIKES and the result is still true.
    if (const auto missed = missedTarget(targets, tally)) {
        MainGameController::gameoverReason = *missed;
    }
    return meetsAnyTarget(targets, tally);
}

} // namespace zestivo
