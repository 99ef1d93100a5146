/*
 * Supplies the burger kitchen's positions, tap areas and sprite names as plain data for the
 * station builders. The plates form two rows, the main dish in front and the entree behind, and
 * the pans two columns side by side. Moving a slot also moves its food and its ring, since both
 * are given as offsets from it.
 */
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Burgers with cheese or lettuce, hot dogs with mustard, fries and cola.
KitchenLayout burgerLayout() {
    // Plates open from the middle outwards: 627, then 490, then 764. The entree's plates are 128
    // pixels apart with tap areas 126 wide, and the pans 67 apart with areas 66 high, so there is
    // hardly room to enlarge either. The cups' rings stand 93 pixels above them, the first at {64,
    // 437}.
    return {
        .restaurant = kBurgerRestaurant,
        .sheet = "burger",
        .main = {.baseBox = Place{.at = {654, 682}, .tap = {140, 112}},
                 .itemBox = Place{.at = {1174, 682}, .tap = {140, 112}},
                 .plates = {.at = {{627, 526}, {490, 526}, {764, 526}},
                            .tap = {126, 86},
                            .lock = "lock-plate"},
                 .pans = {.at = {{1140, 561}, {1100, 494}, {1060, 427}},
                          .tap = {116, 66},
                          .food = {0, -2},
                          .ring = {72, -10},
                          .lock = "lock-pan"}},
        .entree = {.baseBox = Place{.at = {802, 682}, .tap = {140, 112}},
                   .itemBox = Place{.at = {1026, 682}, .tap = {140, 112}},
                   .plates = {.at = {{627, 438}, {499, 438}, {755, 438}},
                              .tap = {126, 86},
                              .lock = "lock-plate"},
                   .pans = {.at = {{978, 561}, {945, 494}, {912, 427}},
                            .tap = {116, 66},
                            .food = {0, -2},
                            .ring = {72, -10},
                            .lock = "lock-pan"}},
        .dressings = {{.at = {432, 692}, .tap = {92, 100}},
                      {.at = {530, 692}, .tap = {92, 100}},
                      {.at = {914, 686}, .tap = {76, 116}}},
        .drinks = {.dispenser = {140, 494},
                   .cups = {.at = {{64, 530}, {140, 530}, {216, 530}}, .tap = {74, 110}, .ring = {0, -93}},
                   .frames = 5,
                   .ready = "cup-ready"},
        .side =
            SideStation{
                .cooker = {.at = {290, 684}, .tap = {140, 120}},
                .ring = {208, 660},
                .spots = {.at = {{340, 430}, {340, 500}, {340, 570}}, .tap = {90, 68}, .food = {0, -8}}},
        .bin = {.at = {85, 684}, .tap = {110, 120}},
    };
}

} // namespace zestivo
