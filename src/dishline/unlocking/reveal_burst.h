#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// Celebrates a station that is new to the player, with one burst or, if `isDouble`, with three.
Routine ShowParticles(Template particles, Vec3 position, bool isDouble);

} // namespace zestivo
