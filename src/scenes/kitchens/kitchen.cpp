/*
 * Registers a level scene for each restaurant and builds it on demand. Registration stores just a
 * builder that knows the restaurant's number; when the scene is made, the builder looks up the
 * layout and fills the root. The level shell comes first, because the stations need its timers and
 * controller, and the tutorials come last, because they are handed the finished stations.
 */
#include "scenes/kitchens/kitchen.h"

#include "common/tags.h"
#include "data/restaurants.h"
#include "dishline/bins/trash_bin.h"
#include "engine/display/camera.h"
#include "engine/scene/scenes.h"
#include "scenes/kitchens/dish_line.h"
#include "scenes/kitchens/dish_templates.h"
#include "scenes/kitchens/extras.h"
#include "scenes/kitchens/kitchen_props.h"
#include "scenes/level/level_shell.h"
#include "scenes/tutorials/level_tutorials.h"

namespace zestivo {
namespace {

/// The name under which the story asks for the first kitchen.
constexpr const char* kFirstKitchenAlias = "5-Cookie-Restaurant";

constexpr Vec2 kCounterAt{667, 361};

/// The counter is drawn a second time over the customers, who stand between it and the room.
void addRoom(Object& root, const KitchenLayout& layout) {
    Object& room = root.addChild("Room", {0, 0, kRoomDepth});
    room.add<SpriteRenderer>(spriteOf(layout, "room"));
    root.addChild("Counter", pictureToWorld(kCounterAt, kCounterDepth))
        .add<SpriteRenderer>(spriteOf(layout, "counter"));
}

void addBin(const Kitchen& kitchen) {
    const KitchenLayout& layout = kitchen.layout;
    Object& bin = addProp(kitchen.stations, "TrashBin", spriteOf(layout, "bin"), layout.bin.at);
    bin.setTag(tags::kTrashBin);
    bin.add<TrashBin>(layout.restaurant).deleteSfx = addSound(bin, "sounds/trash");
}

void buildKitchen(Object& root, const KitchenLayout& layout) {
    const LevelShell shell = addLevelShell(root, layout.restaurant);
    addRoom(root, layout);

    // A bundle of references that lives only during the build, so a station must not keep a
    // reference to the bundle itself. Leave the "Kitchen" object at the origin, as addProp
    // requires of a parent.
    const Kitchen kitchen{layout, root.addChild("Kitchen"), shell.timers, shell.controller};
    addBin(kitchen);
    addDishLine(kitchen);
    addExtras(kitchen);
    addLevelTutorials(shell.tutorials, kitchen.stations, layout.restaurant);
}

void registerKitchenScene(std::string_view name, int restaurant) {
    registerScene(std::string(name),
                  [restaurant](Object& root) { buildKitchen(root, kitchenLayoutOf(restaurant)); });
}

} // namespace

void registerKitchens() {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        // A restaurant listed without a layout makes this lookup throw, so registration stops
        // here.
        registerDishTemplates(kitchenLayoutOf(restaurant.number));
        registerKitchenScene(restaurant.sceneName, restaurant.number);
    }
    // The alias builds the same scene, and its templates are not registered a second time.
    registerKitchenScene(kFirstKitchenAlias, kBreakfastRestaurant);
}

} // namespace zestivo
