#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Eggs, with toast and butter or sausages and sauce, and coffee. It has no entree: the second course's slots
/// are the back row of plates and pans, which the upgrades open.
KitchenLayout breakfastLayout() {
    return {
        .restaurant = kBreakfastRestaurant,
        .sheet = "breakfast",
        .main = {.itemBox = Place{.at = {1134, 682}, .tap = {156, 104}},
                 .plates = {.at = {{774, 540}, {614, 540}}, .tap = {136, 82}, .lock = "lock-plate"},
                 .pans = {.at = {{1214, 562}, {1040, 562}},
                          .tap = {130, 84},
                          .ring = {58, -30},
                          .lock = "lock-pan"}},
        .entree = {.plates = {.at = {{764, 455}, {624, 455}}, .tap = {136, 82}, .lock = "lock-plate"},
                   .pans = {.at = {{1160, 472}, {1000, 472}},
                            .tap = {130, 84},
                            .ring = {58, -30},
                            .lock = "lock-pan"}},
        .dressings = {{.at = {734, 682}, .tap = {156, 104}},
                      {.at = {373, 547}, .tap = {126, 90}},
                      {.at = {566, 682}, .tap = {156, 104}},
                      {.at = {413, 697}, .tap = {80, 104}}},
        .drinks = {.dispenser = {215, 508},
                   .cups = {.at = {{67, 405}, {67, 478}, {67, 551}}, .tap = {96, 72}, .ring = {65, 4}},
                   .frames = 4,
                   .pot = Vec2{215, 536}},
        .bin = {.at = {130, 690}, .tap = {110, 104}},
    };
}

} // namespace zestivo
