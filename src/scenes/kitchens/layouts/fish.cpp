/*
 * Supplies the fish kitchen's positions, tap areas and sprite names as plain data for the station
 * builders. Both base boxes stand between the plates and the pans instead of in the bottom row
 * with the item boxes, which makes the middle of the picture the tightest part to change.
 */
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Grilled fish with lemon or chilli, prawn skewers with herb sauce, chips and pink lemonade.
KitchenLayout fishLayout() {
    // The pans lean left with height, so the third one's tap area begins at 904 - 63 = 841, while
    // the entree's base box ends at 778 + 58 = 836. That leaves 5 pixels between them. The two
    // base boxes are 10 pixels apart, the upper ending at 470 and the lower starting at 480.
    return {
        .restaurant = kFishRestaurant,
        .sheet = "fish",
        .main = {.baseBox = Place{.at = {790, 528}, .tap = {120, 96}},
                 .itemBox = Place{.at = {1000, 688}, .tap = {160, 108}},
                 .plates = {.at = {{640, 550}, {644, 482}, {648, 414}},
                            .tap = {126, 66},
                            .lock = "lock-plate"},
                 .pans = {.at = {{960, 550}, {932, 470}, {904, 394}},
                          .tap = {126, 70},
                          .food = {0, -2},
                          .ring = {86, -10},
                          .lock = "lock-pan"}},
        .entree = {.baseBox = Place{.at = {778, 430}, .tap = {116, 80}},
                   .itemBox = Place{.at = {1186, 688}, .tap = {160, 108}},
                   .plates = {.at = {{494, 550}, {503, 482}, {512, 414}},
                              .tap = {126, 66},
                              .lock = "lock-plate"},
                   .pans = {.at = {{1142, 550}, {1110, 470}, {1078, 394}},
                            .tap = {126, 70},
                            .food = {0, -3},
                            .ring = {86, -10},
                            .lock = "lock-pan-entree"}},
        .dressings = {{.at = {626, 692}, .tap = {100, 96}},
                      {.at = {740, 686}, .tap = {80, 110}},
                      {.at = {500, 688}, .tap = {84, 104}}},
        .drinks = {.dispenser = {140, 492},
                   .cups = {.at = {{64, 544}, {140, 544}, {216, 544}}, .tap = {74, 96}, .ring = {24, 44}},
                   .frames = 5},
        .side =
            SideStation{
                .cooker = {.at = {330, 684}, .tap = {136, 112}},
                .ring = {416, 650},
                .spots = {.at = {{342, 568}, {354, 498}, {366, 428}}, .tap = {80, 68}, .food = {0, -24}}},
        .bin = {.at = {96, 688}, .tap = {104, 104}},
    };
}

} // namespace zestivo
