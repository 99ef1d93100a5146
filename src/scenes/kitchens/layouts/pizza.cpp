/*
 * Supplies the pizza kitchen's positions, tap areas and sprite names as plain data for the station
 * builders. The main dish's ovens stand at the right edge and the entree's at the left, so the
 * courses are further apart here than a shared row would put them, and the entree has lock sprites
 * of its own.
 */
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

/// Pizza with pepperoni or olives, lasagna with pesto, garlic bread and grape juice. Its item boxes give
/// toppings, and its pans are ovens that take the whole tray.
KitchenLayout pizzaLayout() {
    // Slot order follows no single direction: the main plates go from right to left, the entree's
    // plates upwards and the ovens downwards. Offsets have y downwards, so food {0, 20} puts the
    // first tray at {1247, 486}, below the oven's centre. The rings lie to the left of the ovens,
    // the entree's first at {26, 410}.
    return {
        .restaurant = kPizzaRestaurant,
        .sheet = "pizza",
        .main = {.baseBox = Place{.at = {574, 566}, .tap = {150, 90}},
                 .itemBox = Place{.at = {400, 548}, .tap = {110, 94}},
                 .plates = {.at = {{814, 424}, {666, 424}, {518, 424}},
                            .tap = {130, 76},
                            .lock = "lock-plate"},
                 .pans = {.at = {{1247, 466}, {1247, 573}, {1247, 680}},
                          .tap = {150, 80},
                          .food = {0, 20},
                          .ring = {-65, -34},
                          .lock = "lock-pan"}},
        .entree = {.baseBox = Place{.at = {342, 688}, .tap = {104, 84}},
                   .itemBox = Place{.at = {242, 645}, .tap = {86, 76}},
                   .plates = {.at = {{267, 563}, {267, 491}, {267, 419}},
                              .tap = {120, 70},
                              .lock = "lock-plate-entree"},
                   .pans = {.at = {{116, 410}, {116, 503}, {116, 596}},
                            .tap = {130, 80},
                            .food = {0, 8},
                            .ring = {-90, 0},
                            .lock = "lock-pan-entree"}},
        .dressings = {{.at = {774, 560}, .tap = {100, 84}},
                      {.at = {890, 550}, .tap = {100, 84}},
                      {.at = {386, 432}, .tap = {80, 96}}},
        .drinks = {.dispenser = {1050, 512},
                   .cups = {.at = {{980, 538}, {1050, 538}, {1120, 538}}, .tap = {70, 90}, .ring = {0, 74}},
                   .frames = 5},
        .side =
            SideStation{
                .cooker = {.at = {540, 696}, .tap = {150, 88}},
                .ring = {442, 690},
                .spots = {.at = {{680, 698}, {764, 698}, {848, 698}}, .tap = {80, 80}, .food = {0, -2}}},
        .bin = {.at = {1060, 696}, .tap = {84, 94}},
    };
}

} // namespace zestivo
