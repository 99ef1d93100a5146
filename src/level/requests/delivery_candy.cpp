/*
 * A press on the jar makes a candy while any are left; the stock falls once a seated customer
 * close enough receives it.
 */
#include "level/requests/delivery_candy.h"

#include "common/tags.h"
#include "level/serving/customer_choice.h"

namespace zestivo {

void CandyController::onFrame() {
    if (availableCandy > 0 && Treat::isAskedOf(object())) {
        Treat::handOut(candy, object(), tags::kCarriedCandy);
    }
}

void CandyMover::onDropped() {
    if (const auto customer = lastCustomerWith(&CustomerController::isCloseEnoughToCandy)) {
        customer->receiveCandy();
        CandyController::availableCandy -= 1;
    }
}

} // namespace zestivo
