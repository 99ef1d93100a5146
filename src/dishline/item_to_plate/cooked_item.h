#pragma once

#include "common/family.h"
#include "engine/scene/component.h"
#include "engine/system/assets.h"
#include "level/serving/double_tap.h"

namespace zestivo {

struct CookedItemRules;
class DishHolder;
class PanTimer;

/// Lets a tap move a cooked item from its pan to a plate, or throw a burnt one away. It sits beside the
/// item's PanTimer; while the item is still raw, a tap is refused.
class CookedItem : public Component {
public:
    explicit CookedItem(int restaurant);

    /// The sound of a tap, if set, in the kitchens that have one: some play it as the item leaves its pan,
    /// and the breakfast bar at every tap.
    Sound tapSfx;

    void PlaceCorrectOrder();
    /// The first plate of the item's course that is waiting for it, or empty.
    Handle<DishHolder> GetEmptyPlate() const;
    /// The first of the breakfast stoves that holds no finished dish, or empty.
    static Handle<Object> GetEmptyStove();

private:
    void onTap() override;
    void putOn(DishHolder& plate);
    void tapBurnt();
    void refuse();
    void soundTakingOff();
    PanTimer& timer() const;

    const CookedItemRules& rules_;
    DoubleTap dishTaps_{Clock::Game};
};

using IngredientTapHandler_0 = Member<CookedItem, 0>;
using IngredientTapHandler_2 = Member<CookedItem, 2>;
using IngredientTapHandler_4 = Member<CookedItem, 4>;
using IngredientTapHandler_5 = Member<CookedItem, 5>;
using IngredientTapHandler_6 = Member<CookedItem, 6>;
using IngredientTapHandler_7 = Member<CookedItem, 7>;
using IngredientTapHandler_8 = Member<CookedItem, 8>;

} // namespace zestivo
