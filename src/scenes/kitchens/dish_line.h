#pragma once

#include "scenes/kitchens/kitchen_props.h"

namespace zestivo {

/// Adds the boxes, the pans or ovens and the plates or trays of both courses, with their lock covers, and
/// hands the controller those that it reveals.
void addDishLine(const Kitchen& kitchen);

} // namespace zestivo
