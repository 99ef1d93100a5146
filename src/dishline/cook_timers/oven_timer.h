#pragma once

#include "common/family.h"
#include "dishline/cook_timers/cook_timer.h"
#include "engine/system/assets.h"

namespace zestivo {

struct OvenTimerRules;
class DishHolder;

/// Bakes the meal on the tray that it sits on, beside the tray's DishHolder, for as long as that tray is in
/// an oven.
class OvenTimer : public CookTimer {
public:
    explicit OvenTimer(int restaurant);

    /// Takes the oven and starts from raw.
    void bakeIn(Cookware& oven);
    /// Frees the oven and stops the clock.
    void StopRunTimerCoRoutine();

private:
    bool isClockHeld() const override;
    bool mayTurnCooked() const override;
    void turnCooked() override;
    void turnBurnt() override;
    void swapInBakedMeal();
    void setBakingFlag(bool baking) const;
    DishHolder& tray() const;

    const OvenTimerRules& rules_;
};

/// Sits on a baked meal that has a picture of itself burnt. A meal without one is only darkened.
class BurntLook final : public Component {
public:
    explicit BurntLook(Sprite look) : sprite(look) {}

    Sprite sprite;
};

using IngredientsCookHandler_1 = Member<OvenTimer, 1>;
using IngredientsCookHandler_3 = Member<OvenTimer, 3>;

} // namespace zestivo
