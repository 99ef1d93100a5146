#pragma once

#include "engine/scene/object.h"

// Endless small movements that keep a screen alive, in real time. Each gives the object an animator of its
// own.

namespace zestivo {

/// Swells by `amount` and shrinks again.
void addPulse(Object& object, float amount = 0.06f, float seconds = 1.2f);
/// Rises by `height` from where it stands and sinks again.
void addBob(Object& object, float height, float seconds = 1.2f);
/// Leans this many degrees either way.
void addSway(Object& object, float degrees, float seconds = 3);

} // namespace zestivo
