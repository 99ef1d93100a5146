/*
 * Logs how the search for a customer ended and moves an item to its customer; flyTo() switches off
 * the collider that endFlight() switches on again, so each flight needs both.
 */
#include "extras/handing_over.h"

#include "engine/core/log.h"
#include "engine/input/collider.h"
#include "engine/motion/tween.h"

namespace zestivo {

Handle<CustomerController> logChoice(std::string_view item, Handle<CustomerController> chosen) {
    if (chosen) {
        logInfo("{} delivered to customer", item);
    } else if (presentCustomers().empty()) {
        logInfo("No customer");
    } else {
        logInfo("{} not delivered to customer", item);
    }
    return chosen;
}

void flyTo(Object& item, const CustomerController& customer, float toTheRight, float seconds) {
    const Vec3 seat = customer.object().position();
    item.get<Collider>()->setEnabled(false);
    // Depth goes to 0 before the start, as at the end point, so the item moves only across the
    // picture.
    item.setPosition({Vec2(item.position()), 0});
    moveTo(item, {seat.x + toTheRight, seat.y, 0}, seconds);
}

void endFlight(Object& item) {
    stopTweens(item);
    item.get<Collider>()->setEnabled(true);
}

} // namespace zestivo
