#pragma once

#include "extras/drinks/filling_cup.h"

namespace zestivo {

/// The breakfast kitchen's coffee pot. It is never tapped: each time it is full it puts out as many table
/// cups as the upgrades allow, and serving any of them starts it again.
class DrinkTapHandler_5 final : public FillingCup {
public:
    DrinkTapHandler_5();

    /// The table cups, in the order in which they are bought.
    std::vector<Handle<Object>> drinkPlacements;

private:
    void onEnable() override;
    void onFrame() override;
    void PlaceDrinkOnTable();
};

} // namespace zestivo
