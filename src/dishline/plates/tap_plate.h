#pragma once

#include "common/family.h"
#include "dishline/plates/dish_holder.h"
#include "engine/display/renderers.h"
#include "level/serving/double_tap.h"

namespace zestivo {

struct TapPlateRules;

/// A serving plate. A tap sends its dish to whoever has waited longest for it, and a double tap throws away a
/// dish that nobody can take.
class TapPlate : public DishHolder {
public:
    explicit TapPlate(int restaurant);

    /// The bare plate's picture, which some restaurants show only with a dish and some only without.
    Handle<Renderer> plateMesh;
    /// The sound of a tap, if set: with a serve or a throw, or in the breakfast bar with every tap on a dish.
    Sound tapSfx;

    void placeServingPlate();
    /// Takes the plate to the pointer, for a kitchen that wants to carry it.
    void followInputPosition();

private:
    void onWake() override { onDishChanged(); }
    void onTap() override;
    void onDishChanged() override;
    Routine MoveDishToCustomer(Vec3 customerAt);
    Routine MoveToTrash();
    bool holdsFinishedDish() const;
    void refuse(Object& what, bool isQuiet);
    void soundDelivery();
    void releaseCap() const;

    const TapPlateRules& rules_;
    DoubleTap dishTaps_;
};

using PlateTapHandler_0 = Member<TapPlate, 0>;
using PlateTapHandler_2 = Member<TapPlate, 2>;
using PlateTapHandler_4 = Member<TapPlate, 4>;
using PlateTapHandler_5 = Member<TapPlate, 5>;
using PlateTapHandler_6 = Member<TapPlate, 6>;
using PlateTapHandler_7 = Member<TapPlate, 7>;
using PlateTapHandler_8 = Member<TapPlate, 8>;

} // namespace zestivo
