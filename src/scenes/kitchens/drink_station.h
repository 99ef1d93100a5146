#pragma once

#include "scenes/kitchens/kitchen_props.h"

namespace zestivo {

/// Adds "Dispenser" with the cups "Drink1" to "Drink3". In the breakfast kitchen they stand under
/// "DrinkHolder" and are filled from the pot "DrinkTap".
void addDrinkStation(const Kitchen& kitchen);

} // namespace zestivo
