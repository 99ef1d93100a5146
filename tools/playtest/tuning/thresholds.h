#pragma once

#include "playtest/tuning/trials.h"

namespace zestivo {

/// A level's scores, in the unit of its score target.
struct Thresholds {
    int target;
    int twoStars;
    int threeStars;
};

struct TunedLevel {
    Thresholds first;
    /// Once it has been won.
    Thresholds replay;
};

/// From the casual player with the kitchen that it has by then, and the expert with a fully upgraded one.
/// Throws if no scores would be fair to both, in which case the level needs other targets.
TunedLevel chooseThresholds(int restaurant, int level, const Findings& casual, const Findings& expert);

} // namespace zestivo
