#pragma once

#include "scenes/kitchens/kitchen_props.h"

namespace zestivo {

/// Adds the hidden "SideOrderStation", at the world's origin, with "Cooker", the spots "Spot1" to "Spot3"
/// and, where the layout has one, "Topping".
Object& addSideStation(const Kitchen& kitchen);

} // namespace zestivo
