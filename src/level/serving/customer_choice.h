#pragma once

#include <string_view>
#include <vector>

#include "level/customers/customer_controller.h"

// How a station finds the customer for what it serves.

namespace zestivo {

/// Everyone who is walking in, seated or walking out, in the order of their coming.
std::vector<Handle<CustomerController>> presentCustomers();
/// The one who came first of those who sit, or empty.
Handle<CustomerController> firstSeatedCustomer();

/// Of those who want this order code, the one who came first. Empty when nobody wants it or when that one is
/// still walking in; somebody who is walking out wants nothing.
Handle<CustomerController> longestWaitingCustomer(std::string_view orderCode);

/// The same, but the one with the most patience left.
Handle<CustomerController> mostPatientCustomer(std::string_view orderCode);
/// And the one with the least.
Handle<CustomerController> leastPatientCustomer(std::string_view orderCode);

/// The last seated customer who has this flag up:
/// `lastCustomerWith(&CustomerController::isCloseEnoughToCandy)`.
Handle<CustomerController> lastCustomerWith(bool CustomerController::*isCloseEnough);

} // namespace zestivo
