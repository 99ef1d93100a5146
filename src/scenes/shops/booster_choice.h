#pragma once

#include "scenes/kit/buttons.h"

namespace zestivo {

/// Fills `group` with a heading and the three boosters that are chosen for a whole level: the buttons
/// "Booster01" to "Booster03". It takes 400 by 190 units.
void buildBoosterChoice(Object& group, Action openStore);

} // namespace zestivo
