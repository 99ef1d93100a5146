#pragma once

#include "engine/scene/templates.h"
#include "level/customers/order_bubble.h"
#include "level/customers/patience_bar.h"

// What is drawn around a customer. Each is added hidden.

namespace zestivo {

OrderBubble& addOrderBubble(Object& customer);
/// With its like icon.
PatienceBar& addPatienceBar(Object& customer);
Object& addServedTick(Object& customer);
/// "Black": shades the whole kitchen but for the customer and the bubble.
Object& addCustomerSpotlight(Object& customer);

/// The amount that floats up when a customer pays.
Template moneyText();

} // namespace zestivo
