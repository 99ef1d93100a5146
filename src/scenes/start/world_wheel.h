#pragma once

#include "engine/scene/object.h"

namespace zestivo {

class WorldScrolling;

/// Adds the sky and "Wheel", with its restaurants and its two arrows.
WorldScrolling& addWorldWheel(Object& world);

} // namespace zestivo
