#pragma once

#include <vector>

#include "playtest/game_run.h"

namespace zestivo::bench {

/// What drawing the kitchens cost in a window on the display, and what the process held after each round.
struct KitchenVisits {
    /// A kitchen's median drawing time while its level is busy, by unlock index.
    std::vector<double> drawMilliseconds;
    /// Resident memory after each round through all seven kitchens.
    std::vector<double> residentMebibytes;
};

/// Goes from the world screen into the last level of every kitchen in turn, as often as `rounds` says, and
/// draws each in a real window once it is busy. Needs a display.
KitchenVisits visitKitchens(RunOptions options, int rounds);

} // namespace zestivo::bench
