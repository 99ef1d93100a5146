#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Makes a button beat, to catch the eye.
class BuyButtonAnimate final : public Component {
    static constexpr float kBeatSeconds = 0.35f;
    static constexpr float kShrink = 1.1f;

    void onEnable() override {
        originalSize_ = object().localScale;
        start(beat());
    }

    // Hidden in mid-beat, it would otherwise come back smaller each time.
    void onDisable() override { object().localScale = originalSize_; }

    Routine beat() {
        while (true) {
            co_await waitSeconds(kBeatSeconds);
            object().localScale = originalSize_ / kShrink;
            co_await waitSeconds(kBeatSeconds);
            object().localScale = originalSize_;
        }
    }

    Vec3 originalSize_{1};
};

} // namespace zestivo
