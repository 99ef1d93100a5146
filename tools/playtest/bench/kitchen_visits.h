#pragma once

#include <vector>

#include "playtest/game_run.h"

namespace zestivo::bench {

/// What drawing the kitchens cost in a window on the display, and what the process held after each round.
struct KitchenVisits {
    /// A kitchen's median drawing time while its level is busy, by unlock index, and the bare loop's median
    /// in the frames that came just after.
    std::vector<double> drawMilliseconds;
    std::vector<double> bareMilliseconds;
    /// Resident memory after each round through all seven kitchens.
    std::vector<double> residentMebibytes;
};

/// Goes from the world screen into the last level of every kitchen in turn, as often as `rounds` says, and
/// draws each in a real window once it is busy; then, in one more round, times each kitchen's drawing against
/// the bare loop's, frame for frame, so that both meet the same load on the machine. Needs a display.
KitchenVisits visitKitchens(RunOptions options, int rounds);

} // namespace zestivo::bench
