#pragma once

#include <string_view>

#include "level/serving/customer_choice.h"

namespace zestivo {

/// Logs whom a station has found for its item, such as "Drink", and hands that choice back.
Handle<CustomerController> logChoice(std::string_view item, Handle<CustomerController> chosen);

/// Sends the item off to a point this far to the right of the customer, in front of the whole kitchen. From
/// now on presses go through it to whatever it passes over.
void flyTo(Object& item, const CustomerController& customer, float toTheRight, float seconds);
/// Lets a cup that is back from its flight be pressed again.
void endFlight(Object& item);

} // namespace zestivo
