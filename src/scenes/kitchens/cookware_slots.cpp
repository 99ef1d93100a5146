/*
 * Builds one course's row of cooking stations, with the rings, sounds, steam and smoke that go
 * with them. addCookware walks the course's slot positions and lets addOven or addPan make each
 * object, and both finish through equip. The stations go into the controller's list for that
 * course and are also returned, so that the caller can point an ingredient box at them. Each one
 * starts inactive, with a cover on the same slot. An oven's cover is handed to the controller,
 * while a pan's cover holds its own link to the pan.
 */
#include "scenes/kitchens/cookware_slots.h"

#include "dishline/cookware/oven.h"
#include "dishline/cookware/pan.h"
#include "dishline/unlocking/stove_cover.h"
#include "level/main_game_controller.h"
#include "scenes/kitchens/course_art.h"

namespace zestivo {
namespace {

constexpr Color kBurningRing = Color::hex(0xee5b4b);

/// From the food to where its steam and smoke begin, which rise in front of it.
constexpr Vec2 kFumesOffset{0, -10};
constexpr float kFumesDepth = -0.004f;
/// Thin enough to see how the food in the row behind is doing.
constexpr float kFumesOpacity = 0.6f;

/// Behind the tray that stands in the oven.
constexpr float kOvenPictureDepth = 0.002f;
// Nearer than the picture but still behind the tray, so the light shows over the oven and the tray
// over the light.
constexpr float kOvenLightDepth = 0.001f;
constexpr int kOvenLightFrames = 3;

// The emitter hangs under the stations and not under the cookware, so `foodAt` is a point among
// the stations and the name has to tell the emitters apart.
Handle<ParticleEmitter> addFumes(const Kitchen& kitchen, std::string name, Vec2 foodAt, ParticleStyle style) {
    const Vec3 position = stationPosition(foodAt) + Vec3(worldOffset(kFumesOffset), kFumesDepth);
    ParticleEmitter& fumes = kitchen.stations.addChild(std::move(name), position).add<ParticleEmitter>(style);
    // Switching the kitchen on must not start the fumes; they wait until they are played.
    fumes.playsWhenEnabled = false;
    fumes.color.a = kFumesOpacity;
    return fumes;
}

/// What pans and ovens share: their sounds, rings, steam and smoke.
void equip(const Kitchen& kitchen, Cookware& cookware, const Slots& slots, Vec2 at,
           const char* cookingSound) {
    // The slot's name keeps these helpers apart: slot "3_1" gets the rings "Green3_1" and "Red3_1"
    // and the emitters "Steam3_1" and "Smoke3_1".
    const std::string& name = cookware.object().name();
    cookware.cookingSfx = cookware.object().add<AudioSource>();
    cookware.preparingSfx = loadSound(cookingSound);
    cookware.BurningSfx = loadSound("sounds/sizzle-hot");
    cookware.CookedSfx = loadSound("sounds/cooked");
    cookware.BurnedSfx = loadSound("sounds/burnt");
    // Both rings lie on the same spot. They are measured from the slot's point `at` and not from
    // the object, because an oven's object stands at the food point instead.
    cookware.greenBar = addProgressRing(kitchen, "Green" + name, at + slots.ring);
    cookware.redBar = addProgressRing(kitchen, "Red" + name, at + slots.ring);
    cookware.redBar.image->color = kBurningRing;
    cookware.cookingPartical = addFumes(kitchen, "Steam" + name, at + slots.food, steam());
    cookware.burningPartical = addFumes(kitchen, "Smoke" + name, at + slots.food, smoke());
}

Object& addPan(const Kitchen& kitchen, const MenuCourse& course, int index) {
    const KitchenLayout& layout = kitchen.layout;
    const Slots& slots = stationsOf(layout, course).pans;
    const Sprite picture = courseSprite(layout, course, "pan-{}");
    Object& object = addProp(kitchen.stations, slotName(course.itemId, index), picture, slots.at[index]);

    Pan& pan = object.add<Pan>();
    const bool isIndian = layout.restaurant == kIndianRestaurant;
    const bool isDonutShop = layout.restaurant == kDonutRestaurant;
    // `without` repeats the picture that the object already shows, so the pan can return to it
    // after `with`. Other kitchens leave both as Pan sets them.
    if (isIndian) {
        pan.without = picture;
        pan.with = courseSprite(layout, course, "pan-{}-busy");
    }
    if (layout.restaurant == kBreakfastRestaurant) {
        object.setTag(tags::kCookieStove);
    }
    // In the donut shop the two courses differ: the entree's pan hides and sizzles, while the main
    // course's pan stays visible and uses the frying sound.
    pan.hidesWhileCooking = isDonutShop && !isMain(course);
    const bool deepFries = isMain(course) && (isIndian || isDonutShop);
    equip(kitchen, pan, slots, slots.at[index], deepFries ? "sounds/fry" : "sounds/sizzle");
    return object;
}

/// The oven's object stands where a tray goes, and its pictures a little above that.
Object& addOven(const Kitchen& kitchen, const MenuCourse& course, int index) {
    const KitchenLayout& layout = kitchen.layout;
    const Slots& slots = stationsOf(layout, course).pans;
    Object& object = kitchen.stations.addChild(slotName(course.itemId, index),
                                               stationPosition(slots.at[index] + slots.food));
    object.setTag(course.ovenTag);

    Oven& oven = object.add<CookingWareHandler_3>();
    oven.slotIndex = index;
    // Undoes the food offset that the object was placed with. For a slot at (100, 50) with its
    // food at (0, 10), the object stands at (100, 60) and both pictures land back on (100, 50).
    const Vec2 pictureAt = -worldOffset(slots.food);
    oven.spriteRenderer = object.addChild("Light", Vec3(pictureAt, kOvenLightDepth))
                              .add<SpriteRenderer>(courseSprite(layout, course, "light-{}-empty"));
    object.addChild("Picture", Vec3(pictureAt, kOvenPictureDepth))
        .add<SpriteRenderer>(courseSprite(layout, course, "pan-{}"));
    // The lit frames follow the "empty" look: "light-main-0" to "light-main-2" for the main
    // course. The frame number is joined to the pattern before courseSprite fills in the word.
    for (int frame = 0; frame < kOvenLightFrames; ++frame) {
        oven.lightAnimSprites.push_back(courseSprite(layout, course, "light-{}-" + std::to_string(frame)));
    }
    equip(kitchen, oven, slots, slots.at[index], "sounds/oven");
    return object;
}

} // namespace

std::vector<Handle<Object>> addCookware(const Kitchen& kitchen, const MenuCourse& course) {
    const Slots& slots = stationsOf(kitchen.layout, course).pans;
    const bool hasOvens = kitchen.layout.restaurant == kPizzaRestaurant;
    MainGameController& controller = kitchen.controller;
    // A reference, so that each push below lands in the controller's own list.
    auto& cookware =
        isMain(course) ? controller.kitchenMainDishCookingWare : controller.kitchenEntreeDishCookingWare;
    auto& windows = isMain(course) ? controller.kitchenMainDishCookingWareWindow
                                   : controller.kitchenEntreeDishCookingWareWindow;

    for (int index = 0; index < std::ssize(slots.at); ++index) {
        Object& slot = hasOvens ? addOven(kitchen, course, index) : addPan(kitchen, course, index);
        slot.setActive(false);
        cookware.push_back(slot);

        const Sprite lock = spriteOf(kitchen.layout, slots.lock);
        // The cover is the slot's sibling and not its child, so it stays visible while the slot is
        // inactive.
        Object& cover = addProp(kitchen.stations, "Locked" + slot.name(), lock, slots.at[index]);
        if (hasOvens) {
            // Filled in step with the cookware list, so one index finds both an oven and its
            // cover.
            windows.push_back(cover);
        } else {
            cover.add<LockedStoveForSeafoodRestaurant>().OriginalStove = slot;
        }
    }
    // Returns a copy of the controller's whole list for this course, which equals the stations
    // added here only if the list was empty before the call.
    return cookware;
}

} // namespace zestivo
