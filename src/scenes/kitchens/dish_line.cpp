/*
 * Lays out the line on which dishes are made: plates or trays, pans or ovens, their covers, and
 * the boxes that give ingredients. addDishLine makes one LockedPlates, which both courses fill,
 * and then follows either the breakfast path or the two-course path. Plates and cookware are built
 * before the boxes, because a box is given the list of places that its ingredient can go to. The
 * entree's boxes are handed to the controller inactive, while the main course's boxes are active
 * from the start.
 */
#include "scenes/kitchens/dish_line.h"

#include "dishline/boxes/tray_box.h"
#include "dishline/cook_timers/oven_timer.h"
#include "dishline/item_to_plate/pizza_tray.h"
#include "dishline/plates/tap_plate.h"
#include "dishline/unlocking/locked_plates.h"
#include "level/main_game_controller.h"
#include "scenes/kitchens/cookware_slots.h"
#include "scenes/kitchens/course_art.h"
#include "scenes/kitchens/dish_templates.h"

namespace zestivo {
namespace {

using Objects = std::vector<Handle<Object>>;

/// A pizza lies flatter in its oven, which is seen from the front.
constexpr Vec3 kPizzaInOvenScale{0.95f, 0.66f, 1};

// The course decides the tray's size and its shape in the oven: a main tray is squeezed to 0.95 of
// its width and 0.66 of its height, and an entree tray keeps its proportions. The second component
// is added disabled and stays idle until something switches it on.
void makeTray(Object& object, const MenuCourse& course) {
    PizzaTray& tray = object.add<IngredientTapHandler_3>();
    tray.CakeId = isMain(course) ? PizzaTray::kBigTray : PizzaTray::kSmallTray;
    tray.ovenScale = isMain(course) ? kPizzaInOvenScale : Vec3(1);
    tray.moveSfx = loadSound("sounds/place");
    object.add<IngredientsCookHandler_3>().setEnabled(false);
}

void makePlate(Object& object, int restaurant) {
    TapPlate& plate = object.add<TapPlate>(restaurant);
    plate.tapSfx = loadSound("SFX/foodTapSound");
    // The donut shop's pictures are the mats that mark its free places, so they always show.
    if (restaurant != kDonutRestaurant) {
        // Stays unset in the donut shop. The renderer has to exist already, so this runs after
        // addTappable has given the object its picture.
        plate.plateMesh = object.get<Renderer>();
    }
}

/// Adds one course's plates or trays, inactive under their lock covers.
Objects addPlates(const Kitchen& kitchen, const MenuCourse& course, LockedPlates& locks) {
    const KitchenLayout& layout = kitchen.layout;
    const Slots& slots = stationsOf(layout, course).plates;
    Objects plates;
    for (int index = 0; index < std::ssize(slots.at); ++index) {
        const Place place{.at = slots.at[index], .tap = slots.tap};
        Object& plate = addTappable(kitchen.stations, slotName(course.baseId, index),
                                    courseSprite(layout, course, "plate-{}"), place);
        // The tag follows the course that is cooked here, while the name keeps the row's own base
        // id. Both breakfast rows therefore share the main course's plate tag but still have
        // different names.
        plate.setTag(courseCookedOn(layout, course).plateTag);
        plate.setActive(false);
        if (layout.restaurant == kPizzaRestaurant) {
            makeTray(plate, course);
        } else {
            makePlate(plate, layout.restaurant);
        }

        // Numbered across both courses, since `locks` is shared. With three main plates, which are
        // added first, the first entree cover is "LockedP4".
        const std::string coverName = fmt::format("LockedP{}", locks.slots.size() + 1);
        Object& cover = addProp(kitchen.stations, coverName, spriteOf(layout, slots.lock), place.at);
        locks.slots.push_back({.readyP = plate, .lockedP = cover});
        plates.push_back(plate);
    }
    return plates;
}

// The id picks the box's name, its picture and the template that it hands out, so one number ties
// the three together. `placements` is taken by value because the box keeps the list.
Object& addBox(const Kitchen& kitchen, int factoryID, const Place& place, Objects placements) {
    const KitchenLayout& layout = kitchen.layout;
    const bool isBreakfast = layout.restaurant == kBreakfastRestaurant;
    const Sprite picture = spriteOf(layout, isBreakfast ? "box-egg" : fmt::format("box-{}", factoryID));
    Object& object = addTappable(kitchen.stations, fmt::format("Box{}", factoryID), picture, place);

    // Both branches yield an IngredientBox reference, so the settings below serve either kind. The
    // pizza kitchen's handler has to remain convertible to that type.
    IngredientBox& box = layout.restaurant == kPizzaRestaurant ? object.add<MainIngredientsHandler_3>()
                                                               : object.add<IngredientBox>(layout.restaurant);
    box.factoryID = factoryID;
    box.ingredient = ingredientTemplate(layout, factoryID);
    box.ingredientsPlacement = std::move(placements);
    box.placementSfx = addSound(object, isBreakfast ? "SFX/foodTapSound" : "sounds/place");
    return object;
}

void addCourse(const Kitchen& kitchen, const MenuCourse& course, LockedPlates& locks) {
    const Course& stations = stationsOf(kitchen.layout, course);
    const Objects plates = addPlates(kitchen, course, locks);
    const Objects cookware = addCookware(kitchen, course);
    const bool topsTrays = kitchen.layout.restaurant == kPizzaRestaurant;

    // Both boxes are dereferenced here, so a layout that takes this path has to place them for the
    // main course and for the entree.
    Object& baseBox = addBox(kitchen, course.baseId, *stations.baseBox, plates);
    // A pizza's item goes onto the tray that already takes the base, and the tray then goes into
    // the oven. Elsewhere the item goes into a pan first.
    Object& itemBox = addBox(kitchen, course.itemId, *stations.itemBox, topsTrays ? plates : cookware);
    // The controller can only reveal what it has been given, so the entree's boxes are stored
    // there before they are hidden.
    if (!isMain(course)) {
        kitchen.controller.AppetizerPart01 = baseBox;
        kitchen.controller.AppetizerPart02 = itemBox;
        baseBox.setActive(false);
        itemBox.setActive(false);
    }
}

/// One box of eggs serves the front row of pans and plates, and the back row once it is bought.
void addBreakfastLine(const Kitchen& kitchen, LockedPlates& locks) {
    // Gathers the pans of both rows, front row first, so that the single egg box can fill either.
    Objects pans;
    for (const MenuCourse* row : {&kMainCourse, &kEntreeCourse}) {
        // The returned plates are not needed, as no box on this path puts a base on them. Their
        // covers are still recorded in `locks`.
        addPlates(kitchen, *row, locks);
        const Objects added = addCookware(kitchen, *row);
        pans.insert(pans.end(), added.begin(), added.end());
    }
    addBox(kitchen, kCookedMainItemId, *kitchen.layout.main.itemBox, pans);
}

} // namespace

void addDishLine(const Kitchen& kitchen) {
    const int restaurant = kitchen.layout.restaurant;
    // The Indian kitchen's plates are unlocked as the burger bar's are.
    const int unlocksLike = restaurant == kIndianRestaurant ? kBurgerRestaurant : restaurant;
    LockedPlates& locks = kitchen.stations.addChild("LockedPlates").add<LockedPlates>(unlocksLike);

    if (restaurant == kBreakfastRestaurant) {
        addBreakfastLine(kitchen, locks);
    } else {
        addCourse(kitchen, kMainCourse, locks);
        addCourse(kitchen, kEntreeCourse, locks);
    }
}

} // namespace zestivo
