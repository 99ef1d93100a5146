#pragma once

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

/// Marks which of its children "Dish01" to "Dish03" stands for the stars that earn the selected level's key,
/// and puts its child "Rays" behind that one.
class MedalDishes final : public Component {
public:
    Sprite DishWithMedal;
    /// With none, the other two dishes show nothing.
    Sprite DishWithoutMedal;

    int requiredStars = 0;

private:
    void onEnable() override;
    void onFrame() override;

    Handle<Object> marked_;
};

} // namespace zestivo
