#pragma once

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/motion/easing.h"

namespace zestivo {

class Object;

/// Moves the object to a world position, in place of a move that is running. With no time it is there at
/// once.
void moveTo(Object& object, Vec3 target, float seconds, Ease ease = Ease::Out, Clock clock = Clock::Game);

// A punch swings about the value it began with and ends on it. While one runs on an object, another of the
// same kind is ignored, so it may be asked for every frame.

void punchScale(Object& object, Vec3 amount, float seconds, Clock clock = Clock::Game);
void punchRotation(Object& object, Vec3 degrees, float seconds, Clock clock = Clock::Game);

/// Leaves a move where it is and ends the punches.
void stopTweens(Object& object);

} // namespace zestivo
