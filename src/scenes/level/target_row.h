#pragma once

#include "engine/scene/object.h"

// A row of up to three cards, 400 by 124 canvas units in all, filled whenever it is shown.

namespace zestivo {

/// Adds "Targets": those of the level that is selected on the world screen.
Object& addTargetRow(Object& parent, Vec2 at);
/// Adds "InGameUI": those of the level that is being played.
Object& addPlayedTargetRow(Object& parent, Vec2 at);

} // namespace zestivo
