#pragma once

#include "dishline/item_to_plate/oven_tray.h"

namespace zestivo {

/// A tray of the pizza restaurant, which follows that kitchen's lessons. The big ones take pizza and the
/// small ones lasagna.
class PizzaTray final : public OvenTray {
public:
    PizzaTray();

private:
    bool mayEnterOven() const override;
    void onEnteringOven() override;
    bool mayLeaveOven() const override;
    void onBackOnCounter() override;
    void onServing() override;
    bool isLasagna() const { return isSmall(); }
};

using IngredientTapHandler_3 = PizzaTray;

} // namespace zestivo
