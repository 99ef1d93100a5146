#pragma once

#include <string>

#include "engine/widgets/widget.h"

namespace zestivo {

/// Adds a shade over the whole picture with a round hole, clear to `radius` canvas units, at the returned
/// object's position. Move the object to aim it, and scale it to widen the hole.
Object& addSpotlight(Object& parent, std::string name, float radius, PointerRole role = PointerRole::Ignores);

} // namespace zestivo
