#pragma once

#include "playtest/game_run.h"

namespace zestivo::bench {

/// How long the game's own work took in the frames of one level, without drawing.
struct LogicTiming {
    int restaurant = 0;
    double medianMicroseconds = 0;
    double worstMilliseconds = 0;
};

/// Plays the kitchen's last level, fully upgraded, from the level popup to the result, saves included.
LogicTiming timeKitchenLogic(const RunOptions& options, int restaurant);

} // namespace zestivo::bench
