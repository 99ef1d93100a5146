#pragma once

#include <span>

#include "playtest/player/campaign.h"
#include "playtest/tuning/balance.h"

namespace zestivo {

/// Whether the targets change from level to level, a new dish comes in a gentle level, and each restaurant
/// ends on its hardest levels, as the casual player found them in this campaign.
Verdict judgeVariety(const Campaign& casual);

} // namespace zestivo
