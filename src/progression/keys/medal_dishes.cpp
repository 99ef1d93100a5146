/*
 * When enabled, looks up how many stars the selected level's key needs, moves the rays to the
 * matching dish and gives that dish the medal sprite. The marked dish is then swung from onFrame.
 * marked_ links the two steps: it is null when no dish matches, which also keeps onFrame from
 * indexing kDishes out of range.
 */
#include "progression/keys/medal_dishes.h"

#include <array>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/motion/tween.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

struct Dish {
    const char* name;
    float swingDegrees;
};

/// By stars, less 1.
constexpr std::array<Dish, 3> kDishes{{{"Dish01", 10}, {"Dish02", 10}, {"Dish03", 7}}};
constexpr float kSwingSeconds = 1.5f;

} // namespace

void MedalDishes::onEnable() {
    GameData::InitRequiredStarsForMedals();
    requiredStars = GameData::RequiredStarsForMedal->at(SharedPreferences::SelectedLevelOrg.get());

    // A requirement of 2 marks kDishes[1], "Dish02". With 0 or 4 there is no such dish, so the
    // rays are hidden and the dishes keep their sprites.
    const bool isReachable = requiredStars >= 1 && requiredStars <= std::ssize(kDishes);
    marked_ = isReachable ? object().find(kDishes[requiredStars - 1].name) : nullptr;
    Object& rays = *object().find("Rays");
    rays.setActive(isReachable);
    if (!isReachable) {
        return;
    }
    rays.localPosition = marked_->localPosition;
    for (const Dish& dish : kDishes) {
        const Handle<Object> shown = object().find(dish.name);
        Image& image = *shown->get<Image>();
        image.sprite = shown == marked_ ? DishWithMedal : DishWithoutMedal;
        image.setEnabled(static_cast<bool>(image.sprite));
    }
}

void MedalDishes::onFrame() {
    if (marked_) {
        punchRotation(*marked_, {0, 0, kDishes[requiredStars - 1].swingDegrees}, kSwingSeconds);
    }
}

} // namespace zestivo
