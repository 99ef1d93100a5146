#pragma once

#include <string>
#include <string_view>

#include "engine/scene/templates.h"

// Bases, cooking items and dishes are plain pictures made from templates, and are told apart by their names.

namespace zestivo {

/// Where a restaurant keeps a look, such as "Prefabs/Restaurant-0/BurgurReady".
std::string lookPath(int restaurant, std::string_view name);
/// Where it keeps the template of a base, an item or a dish: "Prefabs/Restaurant-0/Ingredients/MD1".
std::string foodPath(int restaurant, std::string_view name);

/// The food's name without the suffix of a copy; for a finished dish, its order code.
std::string_view codeOf(const Object& food);
bool nameHas(const Object& food, std::string_view part);

/// Makes food that has just arrived or changed wobble in its place.
void bounce(Object& food);

} // namespace zestivo
