/*
 * Answers a tap by topping one side order, if the tutorial allows that step, and moves the lesson
 * on from it.
 */
#include "extras/side_orders/side_order_topping.h"

#include "common/tutorial_gate.h"
#include "data/restaurants.h"
#include "dishline/food.h"
#include "extras/feedback.h"
#include "extras/side_orders/side_order_lesson.h"

namespace zestivo {

void SideOrderToppingHandler_8::onTap() {
    TutorialGate& tutorial = tutorialOf(kDonutRestaurant);
    if (!tutorial.allows(side_order_lesson::kAddTopping)) {
        return;
    }
    PlaceToppingOnSide();
    if (tutorial.isShowing(side_order_lesson::kAddTopping)) {
        tutorial.ShowTut(side_order_lesson::kServe);
    }
}

void SideOrderToppingHandler_8::PlaceToppingOnSide() {
    for (const Handle<SideOrderSpot>& spot : placements) {
        // A spot may be empty, so its handle is checked before the side order is asked.
        if (spot->sideOrder && spot->sideOrder->awaitsTopping()) {
            spot->sideOrder->addTopping(SideWithTopping);
            jiggle(object());
            replay(placementSfx);
            // One tap tops one side order. The shake below is reached only when none was waiting.
            return;
        }
    }
    shake(object());
}

} // namespace zestivo
