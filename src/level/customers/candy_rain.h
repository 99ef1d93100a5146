#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// Rains candies on the seat of its customer while it is enabled.
class FallingCandyMain final : public Component {
public:
    /// Each carries a FallingCandy.
    std::vector<Template> Candy;

private:
    void onEnable() override { start(rain()); }
    void onDisable() override { stopAllRoutines(); }
    Routine rain();
};

/// Drops from where it is made to below the counter's edge, and is gone.
class FallingCandy final : public Component {
public:
    explicit FallingCandy(float unitsPerSecond) : speed_(unitsPerSecond) {}

private:
    void onFrame() override;

    float speed_;
};

} // namespace zestivo
