#pragma once

#include <string>

#include "common/family.h"
#include "extras/drinks/filling_cup.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

struct CounterCupRules;

/// A cup with a fill time of its own, which neither upgrades nor boosters shorten. It never flies: it goes to
/// a customer who has a drink within reach, when it is dropped or tapped.
class CounterCup : public FillingCup {
public:
    explicit CounterCup(int restaurant);

    /// Gives the ring another run if the third drink part is bought.
    void DisableThisScript();

private:
    void onEnable() override;
    void onFrame() override;
    void onTap() override;
    void checkPlayerTouch();
    void checkCorrectDrinkPlacement();

    const CounterCupRules& rules_;
    PointerDrag drag_;
    std::string initialTag_;
};

using DrinksPrepHandler = Member<CounterCup, kNoRestaurant>;
using DrinksPrepHandler_0 = Member<CounterCup, 0>;
using DrinksPrepHandler_1 = Member<CounterCup, 1>;
using DrinksPrepHandler_2 = Member<CounterCup, 2>;
using DrinksPrepHandler_3 = Member<CounterCup, 3>;
using DrinksPrepHandler_4 = Member<CounterCup, 4>;
using DrinksPrepHandler_5 = Member<CounterCup, 5>;
using DrinksPrepHandler_6 = Member<CounterCup, 6>;

} // namespace zestivo
