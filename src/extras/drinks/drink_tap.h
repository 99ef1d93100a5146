#pragma once

#include "common/family.h"
#include "extras/drinks/filling_cup.h"

namespace zestivo {

class CustomerController;
struct DrinkTapRules;

/// A cup under a tap. Once it is full, a tap on it flies it to the customer who has waited longest for a
/// drink, and it comes back empty. The breakfast kitchen's DrinkTapHandler_5 works differently.
class DrinkTap : public FillingCup {
public:
    explicit DrinkTap(int restaurant);

    bool canBeServed() const { return isDrinkReady() && !flight_.isRunning(); }
    /// Takes the cup to the pointer, for a kitchen that wants to carry it.
    void followInputPosition();

private:
    void onEnable() override;
    void onFrame() override;
    void onTap() override;
    Routine MoveDrinkToCustomer(Handle<CustomerController> customer);

    const DrinkTapRules& rules_;
    RoutineHandle flight_;
};

using DrinkTapHandler_0 = Member<DrinkTap, 0>;
using DrinkTapHandler_1 = Member<DrinkTap, 1>;
using DrinkTapHandler_2 = Member<DrinkTap, 2>;
using DrinkTapHandler_3 = Member<DrinkTap, 3>;
using DrinkTapHandler_4 = Member<DrinkTap, 4>;
using DrinkTapHandler_6 = Member<DrinkTap, 6>;
using DrinkTapHandler_7 = Member<DrinkTap, 7>;
using DrinkTapHandler_8 = Member<DrinkTap, 8>;

} // namespace zestivo
