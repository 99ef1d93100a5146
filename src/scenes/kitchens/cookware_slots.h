#pragma once

#include <vector>

#include "scenes/kitchens/kitchen_props.h"

namespace zestivo {

struct MenuCourse;

/// Adds one course's pans or ovens with their rings, steam, sounds and lock covers. They are inactive until
/// the controller reveals those that are bought.
std::vector<Handle<Object>> addCookware(const Kitchen& kitchen, const MenuCourse& course);

} // namespace zestivo
