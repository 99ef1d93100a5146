/*
 * Lets a cooked side order be dragged by the pointer and settles it on release. Each frame runs
 * the base class's cooking first and then feeds the drag, so a side order can be picked up in the
 * very frame in which it becomes ready. A release either hands it over and removes it, or puts it
 * back where it was picked up.
 */
#include "extras/side_orders/dragged_side_order.h"

#include "engine/core/log.h"
#include "extras/feedback.h"
#include "extras/handing_over.h"

namespace zestivo {

/// How one restaurant's dragged side order differs from the others.
struct DraggedSideOrderRules {
    int restaurant;
    bool canBePickedUp = true;
    bool followsPointer = true;
};

namespace {

constexpr DraggedSideOrderRules kDraggedSideOrders[] = {
    {.restaurant = kNoRestaurant},
    {.restaurant = 0},
    {.restaurant = 1},
    {.restaurant = 2},
    {.restaurant = 3, .canBePickedUp = false},
    {.restaurant = 4},
    {.restaurant = 5, .followsPointer = false},
    {.restaurant = 6},
};

} // namespace

DraggedSideOrder::DraggedSideOrder(int restaurant)
    : SideOrder(false), rules_(rowOf(kDraggedSideOrders, restaurant)) {
    drag_.followsPointer = rules_.followsPointer;
}

void DraggedSideOrder::onFrame() {
    SideOrder::onFrame();
    const PointerDrag::Step step = drag_.update(object(), rules_.canBePickedUp && isSideOrderReadyToServe());
    if (step == PointerDrag::Step::PickedUp) {
        logInfo("sideOrderDragged: True");
        initialPosition_ = object().position();
        setActiveIfAny(readyMark, false);
        jiggle(object());
        if (pickUpSfx) {
            playSound(pickUpSfx);
        }
    } else if (step == PointerDrag::Step::Released) {
        checkCorrectOrderPlacement();
    }
}

void DraggedSideOrder::checkCorrectOrderPlacement() {
    const Handle<CustomerController> customer =
        logChoice("Side Order", lastCustomerWith(&CustomerController::isCloseEnoughToSideOrderDelivery));
    // Finding a customer is not enough: receiveSideOrder can still refuse, and then the side order
    // goes back.
    if (customer && customer->receiveSideOrder()) {
        markHandedOver();
        leaveKitchen();
    } else {
        object().setPosition(initialPosition_);
        // The base class shows the mark just once, as cooking ends, so a failed drop has to bring
        // it back.
        setActiveIfAny(readyMark, true);
    }
}

} // namespace zestivo
