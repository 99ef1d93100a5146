/*
 * Loops a spot's cooking sound according to the state of its side order, which it reads anew in
 * each frame, so nothing has to tell it when cooking starts or ends.
 */
#include "extras/side_orders/side_order_spot.h"

#include "extras/feedback.h"

namespace zestivo {

/// How one restaurant's spots differ from the others.
struct SideOrderSpotRules {
    int restaurant;
    bool sizzles = true;
};

namespace {

constexpr SideOrderSpotRules kSpots[] = {
    {.restaurant = kNoRestaurant, .sizzles = false},
    {.restaurant = 0},
    {.restaurant = 1},
    {.restaurant = 2},
    {.restaurant = 3, .sizzles = false},
    {.restaurant = 4},
    {.restaurant = 5},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8},
};

} // namespace

SideOrderSpot::SideOrderSpot(int restaurant) : rules_(rowOf(kSpots, restaurant)) {}

void SideOrderSpot::onFrame() {
    // An empty spot has no side order to ask, so the handle is checked first.
    setLooping(cookingSfx, rules_.sizzles && sideOrder && !sideOrder->isSideOrderCooked());
}

} // namespace zestivo
