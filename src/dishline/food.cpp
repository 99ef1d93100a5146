#include "dishline/food.h"

#include <fmt/core.h>

#include "data/restaurants.h"
#include "engine/motion/tween.h"

namespace zestivo {
namespace {

constexpr Vec3 kBounce{0.16f, 0.16f, 0};
constexpr float kBounceSeconds = 1;

} // namespace

std::string lookPath(int restaurant, std::string_view name) {
    const char* suffix = restaurant == kBreakfastRestaurant ? "a" : "";
    return fmt::format("Prefabs/Restaurant-{}{}/{}", restaurant, suffix, name);
}

std::string foodPath(int restaurant, std::string_view name) {
    return lookPath(restaurant, "Ingredients/").append(name);
}

std::string_view codeOf(const Object& food) {
    const std::string_view name = food.name();
    return name.substr(0, name.find('('));
}

bool nameHas(const Object& food, std::string_view part) {
    return food.name().find(part) != std::string::npos;
}

void bounce(Object& food) {
    punchScale(food, kBounce, kBounceSeconds);
}

} // namespace zestivo
