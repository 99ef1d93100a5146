#pragma once

#include <fmt/core.h>

#include "data/restaurants.h"
#include "dishline/menu_course.h"
#include "scenes/kitchens/kitchen_props.h"

// How the dish line's builders find one course's part of a layout and of an art sheet.

namespace zestivo {

inline bool isMain(const MenuCourse& course) {
    return &course == &kMainCourse;
}

inline const Course& stationsOf(const KitchenLayout& layout, const MenuCourse& course) {
    return isMain(course) ? layout.main : layout.entree;
}

/// The course that these slots are used for: the breakfast restaurant cooks its one dish on all of them.
inline const MenuCourse& courseCookedOn(const KitchenLayout& layout, const MenuCourse& slots) {
    return layout.restaurant == kBreakfastRestaurant ? kMainCourse : slots;
}

/// The sprite whose id is `pattern` with "main" or "entree" in place of its "{}".
inline Sprite courseSprite(const KitchenLayout& layout, const MenuCourse& course, std::string_view pattern) {
    const char* word = isMain(courseCookedOn(layout, course)) ? "main" : "entree";
    return spriteOf(layout, fmt::format(fmt::runtime(pattern), word));
}

/// Such as "3_1": the id of what the slot takes, and its number from 1.
inline std::string slotName(int ingredientId, int slotIndex) {
    return fmt::format("{}_{}", ingredientId, slotIndex + 1);
}

} // namespace zestivo
