#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace zestivo {

enum class TouchPhase { Began, Moved, Still, Ended };

struct Touch {
    TouchPhase phase;
    Vec2 screenPoint;
};

/// The one pointer, mouse or finger, as it stands in this frame.
struct Pointer {
    Vec2 screenPoint{0};
    bool isHeld = false;
    bool wentDown = false;
    bool wentUp = false;
    bool moved = false;
    /// A widget took the present press, so the world beneath must leave it alone.
    bool isOnWidget = false;
    float wheelNotches = 0;

    /// The same press seen as touch 0.
    std::optional<Touch> touch() const;
};

const Pointer& pointer();

/// Keys go by their names in upper case: "A", "ESCAPE".
bool isKeyHeld(std::string_view name);
bool keyWentDown(std::string_view name);

} // namespace zestivo
