/*
 * Declares one layout function for each of the seven kitchens, which kitchenLayoutOf calls
 * together.
 */
#pragma once

#include "data/restaurants.h"
#include "scenes/kitchens/kitchen_layout.h"

namespace zestivo {

KitchenLayout breakfastLayout();
KitchenLayout fishLayout();
KitchenLayout bistroLayout();
KitchenLayout donutLayout();
KitchenLayout pizzaLayout();
KitchenLayout burgerLayout();
KitchenLayout indianLayout();

} // namespace zestivo
