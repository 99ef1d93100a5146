#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// Keeps each of the bistro's three dressing stations hidden until its level, and celebrates it the first
/// time that it shows.
class EnableItemsAtDesiredLevels_4 final : public Component {
public:
    struct Station {
        int unlockAtLevel;
        /// Its Animator, if it has one, runs only for the first showing.
        Handle<Object> object{};
        Vec3 burstAt{0};
    };

    std::array<Station, 3> stations{{{.unlockAtLevel = 7}, {.unlockAtLevel = 9}, {.unlockAtLevel = 13}}};
    Template mParticles;

private:
    void onWake() override;
};

/// Marks a preparation station of the bistro; it does nothing.
class IngredientsPrepHandler_4 final : public Component {};

} // namespace zestivo
