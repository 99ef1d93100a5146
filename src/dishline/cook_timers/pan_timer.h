#pragma once

#include "common/family.h"
#include "dishline/cook_timers/cook_timer.h"
#include "engine/system/assets.h"

namespace zestivo {

struct PanTimerRules;

/// Cooks the item that it sits on, in the pan that is the item's parent, from the moment the item is made.
class PanTimer : public CookTimer {
public:
    explicit PanTimer(int restaurant);

    /// The item's ingredient id.
    int dishID = 0;
    Sprite cookedLook;
    Sprite burntLook;

    /// Takes the item out of play: frees its pan and its place under the cap, and destroys it.
    void takeOutOfPlay();
    void BurntDish() { takeOutOfPlay(); }

private:
    void onWake() override;
    void turnCooked() override;
    void turnBurnt() override;
    void show(Sprite look);

    const PanTimerRules& rules_;
};

using IngredientsCookHandler_0 = Member<PanTimer, 0>;
using IngredientsCookHandler_2 = Member<PanTimer, 2>;
using IngredientsCookHandler_4 = Member<PanTimer, 4>;
using IngredientsCookHandler_5 = Member<PanTimer, 5>;
using IngredientsCookHandler_6 = Member<PanTimer, 6>;
using IngredientsCookHandler_7 = Member<PanTimer, 7>;
using IngredientsCookHandler_8 = Member<PanTimer, 8>;

} // namespace zestivo
