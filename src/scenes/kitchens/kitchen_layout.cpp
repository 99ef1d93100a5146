/*
 * Builds the seven layouts once, on the first call, and from then on returns references into that
 * list.
 */
#include "scenes/kitchens/kitchen_layout.h"

#include <array>

#include "common/family.h"
#include "scenes/kitchens/layouts/layouts.h"

namespace zestivo {

const KitchenLayout& kitchenLayoutOf(int restaurant) {
    static const std::array layouts{
        breakfastLayout(), fishLayout(),   bistroLayout(), donutLayout(),
        pizzaLayout(),     burgerLayout(), indianLayout(),
    };
    return rowOf(layouts, restaurant);
}

} // namespace zestivo
