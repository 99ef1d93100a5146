#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// A coin on a canvas that drifts up and to the left for a moment, and is gone.
class CoinsAnimation final : public Component {
    static constexpr float kLifeSeconds = 1.35f;
    static constexpr float kStepSeconds = 0.01f;
    static constexpr Vec3 kStep{-5, 5, 0};

    void onFirstFrame() override { object().destroyAfter(kLifeSeconds); }
    void onEnable() override { start(drift()); }

    Routine drift() {
        while (true) {
            co_await waitSeconds(kStepSeconds);
            object().localPosition += kStep;
        }
    }
};

} // namespace zestivo
