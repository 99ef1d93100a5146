/*
 * Registers a builder for the loading screen, which then creates a backdrop, a bobbing picture per
 * restaurant, a text box and a progress bar. The SceneLoader on the root receives the pictures,
 * the bar's filling and the percentage.
 */
#include "scenes/loading_screen.h"

#include "common/popups/rays_animation.h"
#include "data/restaurants.h"
#include "frontend/loading/loading_screen_text.h"
#include "frontend/loading/scene_loader.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/widgets.h"
#include "scenes/kitchens/kitchen_layout.h"

namespace zestivo {
namespace {

constexpr Vec2 kPictureAt{0, 84};

void addPictures(Object& root, SceneLoader& loader) {
    Image& rays = addImage(root, "Rays", "ui/rays", kPictureAt, 1.6f);
    rays.color.a = 0.55f;
    rays.object().add<RaysAnimation>();

    for (const RestaurantInfo& restaurant : kRestaurants) {
        // The layout's sheet name serves both as the object's name and as the folder of its
        // picture.
        const std::string sheet = kitchenLayoutOf(restaurant.number).sheet;
        Object& picture = addImage(root, sheet, sheet + "/loading", kPictureAt, 1.3f).object();
        addBob(picture, 8, 2);
        // All pictures lie on the same spot, so one at a time should be switched on. Their order
        // in resLoadings is that of kRestaurants.
        picture.setActive(false);
        loader.resLoadings.push_back(picture);
    }
}

void buildLoadingScreen(Object& root) {
    // Comes first, so that the screen is never visible half built.
    root.setActive(false);
    SceneLoader& loader = root.add<SceneLoader>();
    addImage(root, "Back", "world/loading-back").pointerRole = PointerRole::Takes;
    addPictures(root, loader);

    Object& box = addSliced(root, "Hint", look::kSpeech, {0, -148}, {680, 96}).object();
    addText(box, "Text", "", {0, 2}, {624, 68}, look::body(24)).object().add<LoadingScreenText>();

    loader.loadingFiller = addBar(root, "Bar", {0, -238}, {480, 34});
    // Shares the bar's position, and is added after it to lie on top.
    loader.percent = addText(root, "Percent", "0%", {0, -238}, {120, 34}, look::label(23));
}

} // namespace

void registerLoadingScreen() {
    registerTemplate("Loading", buildLoadingScreen);
}

} // namespace zestivo
