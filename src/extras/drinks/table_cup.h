#pragma once

#include "engine/system/audio.h"

namespace zestivo {

class CustomerController;
class DrinkTapHandler_5;

/// A cup of coffee on the breakfast kitchen's table. A tap flies it to the customer who has waited longest
/// for a drink; it is then put away until the pot is full again.
class DrinkOrderHandler_5 final : public Component {
public:
    Handle<DrinkTapHandler_5> DrinkTap;
    /// Where it stands; a sibling of the cup.
    Handle<Object> slotMarker;
    Handle<AudioSource> tapSfx;

    bool canBeServed() const { return isRunning() && !flight_.isRunning(); }

private:
    void onFrame() override;
    void onTap() override;
    Routine MoveDrinkToCustomer(Handle<CustomerController> customer);
    void resetPosition();

    RoutineHandle flight_;
};

/// Stands its object at one of three fixed places on the table, by the digit 0, 1 or 2 in its name.
class ResetCupPosition final : public Component {
    void onEnable() override;
};

/// Records that no drink is ready whenever the table is shown.
class DrinkHolder final : public Component {
    void onEnable() override;
};

} // namespace zestivo
