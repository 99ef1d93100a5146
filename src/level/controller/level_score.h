#pragma once

#include <limits>
#include <optional>

#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"

// How a level is judged. But for the last three, these are plain functions over plain values.

namespace zestivo {

/// What the player has made of the level so far.
struct Tally {
    int coins = 0;
    int dishes = 0;
    int likes = 0;
};

struct StarScores {
    int twoStars = std::numeric_limits<int>::max();
    int threeStars = std::numeric_limits<int>::max();
};

inline constexpr int kMostStars = 3;

/// Any one of the score targets is enough. The bans act through the continue offers instead.
bool meetsAnyTarget(const LevelTargets& targets, const Tally& tally);

/// The last target that is missed, in the order coins, dishes, likes.
std::optional<MainGameController::GameOverReason> missedTarget(const LevelTargets& targets,
                                                               const Tally& tally);

/// What the stars are given for: likes if they are a target, else dishes, else coins.
int scoreOf(const LevelTargets& targets, const Tally& tally);

/// The stars of a won level.
int starsFor(int score, const StarScores& scores);

/// Whether so much has been made that the restaurant can close its doors.
bool reachesThreeStars(int restaurant, const LevelTargets& targets, const Tally& tally, int threeStarScore);

Tally currentTally();
/// Out of reach while the level has no data.
StarScores starScoresOf(int restaurant, int level);

/// Tests the level that is being played, and notes what is missing as the reason of a loss.
bool isTargetAchieved();

} // namespace zestivo
