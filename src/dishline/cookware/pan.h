#pragma once

#include "dishline/cookware/cookware.h"

namespace zestivo {

/// A pan, grill, fryer or waffle iron. The item that it cooks is its object's only child.
class Pan final : public Cookware {
public:
    /// Its looks in use and empty, where they differ.
    Sprite with;
    Sprite without;
    /// The raw item's picture shows the whole pan, as that of a waffle shows the closed iron.
    bool hidesWhileCooking = false;

private:
    void updateLook() override;
};

// The restaurants' pans differ only in what their scenes give them.
using CookingWareHandler_0 = Pan;
using CookingWareHandler_2 = Pan;
using CookingWareHandler_4 = Pan;
using CookingWareHandler_5 = Pan;
using CookingWareHandler_6 = Pan;
using CookingWareHandler_7 = Pan;
using CookingWareHandler_8 = Pan;

} // namespace zestivo
