/*
 * Supplies the Indian kitchen's positions, tap areas and sprite names as plain data for the
 * station builders. Plates and pans each stand in two rows of three, the main dish in front of the
 * entree. In every row the middle slot comes first, then the left one, then the right one.
 */
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Samosas with mint or chilli chutney, tikka on naan with raita, jalebi and mango lassi.
KitchenLayout indianLayout() {
    // The order of the dressings is their number, not their place: the third stands leftmost at
    // 310 and must still stay last in the list. Plates in the entree's row are 134 pixels apart
    // with tap areas 130 wide. The cups have the frames "cup-0" and "cup-1", and "cup-ready" for
    // the full one.
    return {
        .restaurant = kIndianRestaurant,
        .sheet = "indian",
        .main = {.baseBox = Place{.at = {667, 684}, .tap = {140, 112}},
                 .itemBox = Place{.at = {1134, 684}, .tap = {140, 112}},
                 .plates = {.at = {{667, 538}, {531, 538}, {803, 538}},
                            .tap = {130, 90},
                            .lock = "lock-plate"},
                 .pans = {.at = {{1094, 562}, {962, 562}, {1226, 562}},
                          .tap = {126, 90},
                          .food = {0, -14},
                          .ring = {50, -42},
                          .lock = "lock-pan"}},
        .entree = {.baseBox = Place{.at = {822, 684}, .tap = {140, 112}},
                   .itemBox = Place{.at = {978, 684}, .tap = {140, 112}},
                   .plates = {.at = {{667, 444}, {533, 444}, {801, 444}},
                              .tap = {130, 90},
                              .lock = "lock-plate"},
                   .pans = {.at = {{1094, 446}, {962, 446}, {1226, 446}},
                            .tap = {126, 86},
                            .food = {0, -10},
                            .ring = {56, -38},
                            .lock = "lock-pan"}},
        .dressings = {{.at = {430, 690}, .tap = {92, 104}},
                      {.at = {530, 690}, .tap = {92, 104}},
                      {.at = {310, 690}, .tap = {92, 104}}},
        .drinks = {.dispenser = {312, 496},
                   .cups = {.at = {{236, 532}, {312, 532}, {388, 532}}, .tap = {74, 110}, .ring = {0, -95}},
                   .frames = 2,
                   .ready = "cup-ready"},
        .side =
            SideStation{.cooker = {.at = {96, 686}, .tap = {140, 120}},
                        .ring = {186, 652},
                        .spots = {.at = {{96, 426}, {96, 496}, {96, 566}}, .tap = {90, 68}, .food = {0, -8}}},
        .bin = {.at = {1272, 686}, .tap = {104, 120}},
    };
}

} // namespace zestivo
