/*
 * Builds template paths, tests food names and gives food and stations their shared motions: a
 * swell for a change, a shake for a refusal.
 */
#include "dishline/food.h"

#include <fmt/core.h>

#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/motion/tween.h"
#include "engine/system/audio.h"

namespace zestivo {
namespace {

constexpr Vec3 kBounce{0.16f, 0.16f, 0};
constexpr float kBounceSeconds = 1;
constexpr Vec3 kShakeDegrees{0, 0, 7};
constexpr float kShakeSeconds = 0.5f;
constexpr const char* kRefusalSound = "sounds/refuse";

} // namespace

std::string foodPath(int restaurant, std::string_view name) {
    // Only the breakfast restaurant's folder has a letter after its number.
    const char* suffix = restaurant == kBreakfastRestaurant ? "a" : "";
    return fmt::format("Prefabs/Restaurant-{}{}/Ingredients/{}", restaurant, suffix, name);
}

bool nameHas(const Object& food, std::string_view part) {
    // The part may stand anywhere, so "MD1D2" also has "MD1", and a caller that tells the two
    // apart must ask for the longer one first.
    return food.name().find(part) != std::string::npos;
}

void bounce(Object& thing) {
    punchScale(thing, kBounce, kBounceSeconds);
}

void shake(Object& thing) {
    shakeSilently(thing);
    playSound(loadSound(kRefusalSound), SharedPreferences::effectsVolumn.get());
}

void shakeSilently(Object& thing) {
    punchRotation(thing, kShakeDegrees, kShakeSeconds);
}

} // namespace zestivo
