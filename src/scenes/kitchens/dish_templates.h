#pragma once

#include "engine/scene/templates.h"
#include "scenes/kitchens/kitchen_layout.h"

namespace zestivo {

/// Registers a kitchen's bases, items and dishes, and the products that its customers can order.
void registerDishTemplates(const KitchenLayout& layout);

/// The registered template of what the box of this ingredient id gives.
Template ingredientTemplate(const KitchenLayout& layout, int factoryID);

} // namespace zestivo
