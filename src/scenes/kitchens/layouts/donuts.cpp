/*
 * Supplies the donut kitchen's positions, tap areas and sprite names as plain data for the station
 * builders. Its side order has a topping, which changes how the side station is built: servings
 * start with the sprite "side-plain", and a tappable "Topping" is added that holds the finished
 * look.
 */
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Boxed donuts with icing or sprinkles, waffles with berries, chocolate banana sticks and milkshakes.
KitchenLayout donutLayout() {
    // The two columns of pans share the gap between them for their rings: the main dish's first
    // ring is right of its pan at {1062, 562}, the entree's left of its pan at {1126, 566}. The
    // side order's spots run from right to left, 78 pixels apart with tap areas 74 wide. Its items
    // are drawn at 0.85 instead of the usual 0.8.
    return {
        .restaurant = kDonutRestaurant,
        .sheet = "donuts",
        .main = {.baseBox = Place{.at = {654, 703}, .tap = {130, 84}},
                 .itemBox = Place{.at = {854, 703}, .tap = {160, 84}},
                 .plates = {.at = {{814, 582}, {808, 504}, {802, 428}},
                            .tap = {124, 74},
                            .lock = "lock-plate"},
                 .pans = {.at = {{1000, 587}, {990, 509}, {980, 431}},
                          .tap = {124, 76},
                          .food = {0, -6},
                          .ring = {62, -25},
                          .lock = "lock-pan"}},
        .entree = {.baseBox = Place{.at = {496, 703}, .tap = {130, 84}},
                   .itemBox = Place{.at = {1110, 698}, .tap = {124, 90}},
                   .plates = {.at = {{644, 582}, {646, 504}, {648, 428}},
                              .tap = {124, 74},
                              .lock = "lock-plate"},
                   .pans = {.at = {{1200, 587}, {1188, 509}, {1176, 431}},
                            .tap = {124, 76},
                            .ring = {-74, -21},
                            .lock = "lock-pan-entree"}},
        .dressings = {{.at = {412, 448}, .tap = {80, 100}},
                      {.at = {504, 448}, .tap = {80, 100}},
                      {.at = {496, 574}, .tap = {100, 86}}},
        .drinks = {.dispenser = {126, 472},
                   .cups = {.at = {{52, 502}, {126, 502}, {200, 502}}, .tap = {72, 96}, .ring = {0, -78}},
                   .frames = 5},
        .side =
            SideStation{
                .cooker = {.at = {213, 698}, .tap = {150, 84}},
                .ring = {312, 690},
                .spots = {.at = {{267, 604}, {189, 604}, {111, 604}}, .tap = {74, 80}, .food = {0, -6}},
                .itemScale = 0.85f,
                .topping = Place{.at = {293, 402}, .tap = {76, 100}}},
        .bin = {.at = {1272, 698}, .tap = {84, 94}},
    };
}

} // namespace zestivo
