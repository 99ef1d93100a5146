#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

// Bases, cooking items and dishes are plain pictures made from templates, and are told apart by their names.

namespace zestivo {

/// Where a restaurant keeps the template of a base, an item or a dish:
/// "Prefabs/Restaurant-0/Ingredients/MD1".
std::string foodPath(int restaurant, std::string_view name);

bool nameHas(const Object& food, std::string_view part);

/// Swells food that has just arrived or changed, or a station that has given some.
void bounce(Object& thing);
/// The answer to a tap that can do nothing just now: a shake, and the sound of a refusal.
void shake(Object& thing);
/// The shake alone, for a station whose refused taps are silent or have made their own sound.
void shakeSilently(Object& thing);

} // namespace zestivo
