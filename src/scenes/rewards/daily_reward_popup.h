#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds "DailyRewardPopup", hidden. Its cards are "Bg/Days/Day1" to "Day10", and its button "Bg/Claim".
Object& addDailyRewardPopup(Object& parent);

} // namespace zestivo
