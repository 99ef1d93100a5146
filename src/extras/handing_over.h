#pragma once

#include <string_view>

#include "level/serving/customer_choice.h"

namespace zestivo {

/// Logs whom a station has found for its item, such as "Drink", and hands that choice back.
Handle<CustomerController> logChoice(std::string_view item, Handle<CustomerController> chosen);

/// Sends the item off to a point this far to the right of the customer, in front of the whole kitchen.
void flyTo(Object& item, const CustomerController& customer, float toTheRight, float seconds);

} // namespace zestivo
