#pragma once

#include "scenes/kitchens/kitchen_props.h"

namespace zestivo {

/// Adds the drinks, the side order and the dressings, and the reveal of whatever is new in this level.
/// The dish line comes first, since the entree's boxes are revealed too.
void addExtras(const Kitchen& kitchen);

} // namespace zestivo
