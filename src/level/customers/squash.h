#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Widens the object from one x scale to another, squeezes it to nothing and hides it.
inline Routine squashAway(Handle<Object> object, float fromScale, float swollenScale) {
    constexpr float kSwellSeconds = 0.1f;
    constexpr float kShrinkSeconds = 0.5f;
    constexpr float kThinnestScale = 0.01f;
    for (float time = 0; time < kSwellSeconds; time += frameSeconds()) {
        object->localScale.x = smoothStep(fromScale, swollenScale, time / kSwellSeconds);
        co_await nextFrame();
    }
    for (float time = 0; time < kShrinkSeconds; time += frameSeconds()) {
        object->localScale.x = smoothStep(swollenScale, kThinnestScale, time / kShrinkSeconds);
        co_await nextFrame();
    }
    object->setActive(false);
}

} // namespace zestivo
