#include "dishline/plates/dish_holder.h"

#include "dishline/food.h"

namespace zestivo {

std::string_view DishHolder::dishCode() const {
    return dish() ? codeOf(*dish()) : std::string_view();
}

bool DishHolder::dishHas(std::string_view part) const {
    return dish() && nameHas(*dish(), part);
}

Object& DishHolder::replaceDish(const Template& next) {
    if (dish()) {
        dish()->destroyNow();
    }
    Object& created = *next.create(object());
    bounce(created);
    return created;
}

Object& DishHolder::replaceDish(std::string_view name) {
    return replaceDish(loadTemplate(foodPath(restaurant_, name)));
}

Object& DishHolder::addIngredient(int ingredientId, std::string_view dishName) {
    deliveryItemsContent.push_back(ingredientId);
    return replaceDish(dishName);
}

} // namespace zestivo
