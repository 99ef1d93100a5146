#pragma once

#include "common/tags.h"
#include "data/ingredients.h"

namespace zestivo {

/// What tells the main dish from the entree all along the dish line.
struct MenuCourse {
    /// The order code of the undressed dish; every dressed one contains it.
    const char* code;
    /// The name of a cooked item that lies on its plate and waits for the base.
    const char* platedName;
    int baseId;
    int itemId;
    const char* plateTag;
    const char* itemTag;
    const char* ovenTag;
};

inline constexpr MenuCourse kMainCourse{
    .code = "M",
    .platedName = "1m",
    .baseId = kMainDishBaseId,
    .itemId = kCookedMainItemId,
    .plateTag = tags::kMainPlate,
    .itemTag = tags::kMainItem,
    .ovenTag = tags::kBigOven,
};

inline constexpr MenuCourse kEntreeCourse{
    .code = "A",
    .platedName = "2a",
    .baseId = kEntreeBaseId,
    .itemId = kCookedEntreeItemId,
    .plateTag = tags::kEntreePlate,
    .itemTag = tags::kEntreeItem,
    .ovenTag = tags::kSmallOven,
};

/// The breakfast restaurant's undressed dish.
inline constexpr const char* kCookieCode = "C";

/// The course that a base's or an item's id belongs to.
constexpr const MenuCourse& courseOf(int ingredientId) {
    return ingredientId == kEntreeBaseId || ingredientId == kCookedEntreeItemId ? kEntreeCourse : kMainCourse;
}

} // namespace zestivo
