#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Keeps a picture of rays turning.
class RaysAnimation final : public Component {
public:
    /// Degrees a second.
    float RotateSpeed = 20;
    bool isAntiClockWise = false;

private:
    void onFrame() override {
        object().turn((isAntiClockWise ? RotateSpeed : -RotateSpeed) * frameSeconds());
    }
};

} // namespace zestivo
