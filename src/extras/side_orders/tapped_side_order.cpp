/*
 * Serves a cooked side order at a tap. The customer accepts it first, and only then does a routine
 * fly it over and remove it from the kitchen, so the flight is merely for show.
 */
#include "extras/side_orders/tapped_side_order.h"

#include "dishline/food.h"
#include "extras/feedback.h"
#include "extras/handing_over.h"
#include "level/customers/orders.h"

namespace zestivo {

/// How one restaurant's tapped side order differs from the others.
struct TappedSideOrderRules {
    int restaurant;
    bool flies = true;
    float flightSeconds = 0.3f;
    /// Where it is headed, to the right of the customer.
    float landingOffset = 1;
    bool needsTopping = false;
};

namespace {

constexpr TappedSideOrderRules kTappedSideOrders[] = {
    {.restaurant = 0},
    {.restaurant = 1},
    {.restaurant = 2},
    {.restaurant = 3, .flightSeconds = 0.45f},
    {.restaurant = 4, .flightSeconds = 0.4f, .landingOffset = 0.5f},
    {.restaurant = 5, .flies = false},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8, .needsTopping = true},
};

/// A slower flight is cut short.
constexpr float kSecondsInTheAir = 0.3f;

} // namespace

TappedSideOrder::TappedSideOrder(int restaurant)
    : SideOrder(rowOf(kTappedSideOrders, restaurant).needsTopping),
      rules_(rowOf(kTappedSideOrders, restaurant)) {}

void TappedSideOrder::onTap() {
    // A cooked side order without its topping shakes, while one that is still cooking or already
    // handed over ignores the tap through the check below.
    if (awaitsTopping()) {
        shake(object());
    }
    if (!isSideOrderReadyToServe()) {
        return;
    }
    const Handle<CustomerController> customer =
        logChoice("Side Order", longestWaitingCustomer(kSideOrderCode));
    if (customer && customer->receiveSideOrder()) {
        start(MoveSideOrderToCustomer(customer));
    } else {
        shake(object());
    }
}

Routine TappedSideOrder::MoveSideOrderToCustomer(Handle<CustomerController> customer) {
    // Marked before the wait, so that a second tap during the flight finds it no longer ready and
    // cannot serve it twice.
    markHandedOver();
    if (rules_.flies) {
        flyTo(object(), *customer, rules_.landingOffset, rules_.flightSeconds);
        // For restaurant 3, with a flight of 0.45 seconds, the side order is removed 0.15 seconds
        // before it would land.
        co_await waitSeconds(kSecondsInTheAir);
    }
    leaveKitchen();
}

} // namespace zestivo
