#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Moves a popup to the other half of the screen, so that what it speaks of, at `worldX`, stays in sight.
inline void standAside(Object& popup, float worldX) {
    constexpr float kCanvasUnitsAside = 240;
    popup.localPosition.x = worldX > 0 ? -kCanvasUnitsAside : kCanvasUnitsAside;
}

} // namespace zestivo
