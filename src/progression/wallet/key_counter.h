#pragma once

#include <vector>

#include "engine/motion/clip.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Flies a reward's icon to its counter, in real time, destroys it there and switches itself off.
/// To start a flight set the first three fields, enable the component and call SetInitialState().
class KeyCounter final : public Component {
public:
    static inline Published<KeyCounter> instance;

    Handle<Object> keyImg;
    /// Where the icon flies to.
    Handle<Object> playbtn;
    bool moveTobar = false;

    /// The flight takes half of this.
    float lerpTime = 1.4f;
    /// The share of `offset` by which the path is bent, over the flight from 0 to 1.
    std::vector<Keyframe> animCurv{{0, 0}, {0.5f, 1, Ease::Out}, {1, 0, Ease::In}};
    Vec3 offset{0};

    /// An icon that is still on its way from an earlier flight is destroyed.
    void SetInitialState();

private:
    void onWake() override;
    void onFrame() override;
    void onDisable() override;

    Handle<Object> flying_;
    Vec2 from_{0};
    Vec2 to_{0};
    float timer_ = 0;
};

} // namespace zestivo
