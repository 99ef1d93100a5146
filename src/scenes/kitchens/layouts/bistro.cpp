/*
 * Supplies the bistro's positions, tap areas and sprite names as plain data, which kitchenLayoutOf
 * keeps and the station builders read. Main dish and entree have mirrored columns of plates that
 * lean towards each other with height: 154 pixels apart in the lowest row and 138 in the highest.
 */
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Steak and broccoli with mushroom sauce or tomatoes, chicken and mash with cranberries, soup and grape
/// juice.
KitchenLayout bistroLayout() {
    // Slots run from the front row to the back. Rows are 70 and 68 pixels apart and the tap areas
    // 66 high, so neighbours stay 2 to 4 pixels clear; larger areas would overlap. A pan's ring is
    // an offset, which puts the first one at {1292, 544}, whereas the side order's ring is a point
    // of its own.
    return {
        .restaurant = kBistroRestaurant,
        .sheet = "bistro",
        .main = {.baseBox = Place{.at = {754, 682}, .tap = {132, 108}},
                 .itemBox = Place{.at = {1200, 684}, .tap = {152, 104}},
                 .plates = {.at = {{787, 556}, {783, 486}, {779, 418}},
                            .tap = {128, 66},
                            .lock = "lock-plate"},
                 .pans = {.at = {{1214, 558}, {1190, 488}, {1166, 420}},
                          .tap = {120, 66},
                          .food = {0, -4},
                          .ring = {78, -14},
                          .lock = "lock-pan"}},
        .entree = {.baseBox = Place{.at = {604, 682}, .tap = {132, 108}},
                   .itemBox = Place{.at = {1024, 684}, .tap = {152, 104}},
                   .plates = {.at = {{633, 556}, {637, 486}, {641, 418}},
                              .tap = {128, 66},
                              .lock = "lock-plate"},
                   .pans = {.at = {{1022, 558}, {1008, 488}, {994, 420}},
                            .tap = {120, 66},
                            .food = {0, -4},
                            .ring = {82, -14},
                            .lock = "lock-pan"}},
        .dressings = {{.at = {220, 690}, .tap = {112, 96}},
                      {.at = {344, 690}, .tap = {100, 96}},
                      {.at = {466, 686}, .tap = {88, 104}}},
        .drinks = {.dispenser = {408, 494},
                   .cups = {.at = {{332, 544}, {408, 544}, {484, 544}}, .tap = {74, 96}, .ring = {26, 46}},
                   .frames = 4},
        .side =
            SideStation{
                .cooker = {.at = {86, 506}, .tap = {124, 136}},
                .ring = {86, 410},
                .spots = {.at = {{209, 574}, {212, 510}, {215, 446}}, .tap = {80, 62}, .food = {0, -22}}},
        .bin = {.at = {72, 686}, .tap = {92, 108}},
    };
}

} // namespace zestivo
