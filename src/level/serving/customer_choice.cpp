/*
 * Chooses a customer from the objects tagged as such, searched afresh on each call. The choices by
 * order code share bestWhoWants and differ in their comparison; the others go by seat or a
 * closeness flag. A choice can come back empty, so callers must test it.
 */
#include "level/serving/customer_choice.h"

#include "common/tags.h"
#include "engine/scene/search.h"

namespace zestivo {
namespace {

/// Of equally good customers the earlier one is chosen.
template <class IsBetter>
Handle<CustomerController> bestWhoWants(std::string_view orderCode, IsBetter isBetter) {
    Handle<CustomerController> best;
    for (const Handle<CustomerController>& customer : presentCustomers()) {
        if (customer->wants(orderCode) && (!best || isBetter(*customer, *best))) {
            best = customer;
        }
    }
    // The seat is tested on the winner alone: while the best match is not yet seated, the result
    // is empty even if another who wants the order is seated.
    return best && best->isOnSeat ? best : nullptr;
}

} // namespace

std::vector<Handle<CustomerController>> presentCustomers() {
    return findAllTagged<CustomerController>(tags::kCustomer);
}

Handle<CustomerController> firstSeatedCustomer() {
    for (const Handle<CustomerController>& customer : presentCustomers()) {
        if (customer->isOnSeat) {
            return customer;
        }
    }
    return nullptr;
}

Handle<CustomerController> longestWaitingCustomer(std::string_view orderCode) {
    return bestWhoWants(orderCode, [](const CustomerController& one, const CustomerController& other) {
        // A smaller creation time means a longer wait: 12 beats 20.
        return one.creationTime < other.creationTime;
    });
}

Handle<CustomerController> mostPatientCustomer(std::string_view orderCode) {
    return bestWhoWants(orderCode, [](const CustomerController& one, const CustomerController& other) {
        return one.currentCustomerPatience > other.currentCustomerPatience;
    });
}

Handle<CustomerController> leastPatientCustomer(std::string_view orderCode) {
    return bestWhoWants(orderCode, [](const CustomerController& one, const CustomerController& other) {
        return one.currentCustomerPatience < other.currentCustomerPatience;
    });
}

// The scan runs to the end, so of two seated customers in reach the later one found is returned.
Handle<CustomerController> lastCustomerWith(bool CustomerController::*isCloseEnough) {
    Handle<CustomerController> last;
    for (const Handle<CustomerController>& customer : presentCustomers()) {
        if (customer->isOnSeat && (*customer).*isCloseEnough) {
            last = customer;
        }
    }
    return last;
}

} // namespace zestivo
