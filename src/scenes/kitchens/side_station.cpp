/*
 * Builds the side order's station: a cooker that is tapped, the spots that receive the servings,
 * and in some kitchens a topping. The layout says where things stand and the style row how they
 * behave. The cooker holds a template for servings, and the list of spots is shared with the
 * topping, so cooker, spots and topping are built in that order. The station starts switched off
 * and is returned for the caller to reveal.
 */
#include "scenes/kitchens/side_station.h"

#include <fmt/core.h>

#include "common/tags.h"
#include "data/restaurants.h"
#include "engine/input/collider.h"
#include "extras/side_orders/dragged_side_order.h"
#include "extras/side_orders/side_order_cooker.h"
#include "extras/side_orders/side_order_topping.h"
#include "extras/side_orders/tapped_side_order.h"
#include "scenes/kit/motions.h"
#include "scenes/kitchens/ready_mark.h"

namespace zestivo {
namespace {

/// How one restaurant's side order is cooked and served. Offsets are from the middle of the cooker.
struct SideOrderStyle {
    int restaurant;
    const char* sound = "sounds/fry";
    /// The cooker makes the sound; elsewhere each spot does.
    bool cookerSounds = false;
    bool spitsOil = true;
    // Where the steam and the oil start. As in the layout, y is downwards, so the default is 18
    // pixels above the middle.
    Vec2 surface{0, -18};
    // Without a value the cooker gets no flames.
    std::optional<Vec2> fire{};
    // Chooses the component that serves the item, and adds the arrow that shows the drag.
    bool isDragged = false;
};

// A row names just what differs from the defaults: the burger kitchen's keeps the frying sound at
// each spot and the spitting oil, and adds flames 58 pixels below the middle. Breakfast has no row
// because its layout has no side order.
constexpr SideOrderStyle kStyles[] = {
    {.restaurant = kBurgerRestaurant, .fire = Vec2{0, 58}},
    {.restaurant = kFishRestaurant, .isDragged = true},
    {.restaurant = kPizzaRestaurant,
     .sound = "sounds/sizzle",
     .cookerSounds = true,
     .spitsOil = false,
     .fire = Vec2{0, -2}},
    {.restaurant = kBistroRestaurant,
     .sound = "sounds/boil",
     .cookerSounds = true,
     .spitsOil = false,
     .surface = {0, -48},
     .fire = Vec2{0, 56}},
    {.restaurant = kIndianRestaurant, .fire = Vec2{0, 46}},
    {.restaurant = kDonutRestaurant, .surface = {0, -10}},
};

// Smaller depths are nearer, so this lifts a child just over its parent's sprite.
constexpr float kInFront = -0.002f;

ParticleStyle flames() {
    return {.sprite = loadSprite("level/flame"),
            .perSecond = 12,
            .lifeSeconds = 0.45f,
            .birthArea = {70, 4},
            .velocity = {0, 26},
            .velocitySpread = {4, 8},
            .startScale = 0.5f,
            .endScale = 0.2f};
}

// Drops rise and begin to fall again before they vanish: at speed 90 against a pull of 260 the top
// comes after about 0.35 of their 0.55 seconds, some 16 units up. The spread varies this from drop
// to drop.
ParticleStyle spittingOil() {
    return {.sprite = loadSprite("level/bubble-oil"),
            .perSecond = 14,
            .lifeSeconds = 0.55f,
            .birthArea = {64, 14},
            .velocity = {0, 90},
            .velocitySpread = {26, 24},
            .gravity = {0, -260},
            .startScale = 0.2f,
            .endScale = 0.35f};
}

/// An arrow towards the customers, since nothing else in the kitchen has to be carried to them.
void addDragHint(Object& readyMark) {
    // As a child of the ready mark, the arrow appears and disappears with it.
    Object& arrow = readyMark.addChild("DragHint", {worldOffset({46, -14}), kInFront});
    arrow.setLocalAngles({0, 0, 180});
    arrow.add<SpriteRenderer>(loadSprite("level/pick-hint"));
    addBob(arrow, 0.2f, 0.9f);
}

// Returns the shared base type, so that the caller sets the ready mark in the same way for both
// kinds.
SideOrder& addServing(Object& item, const SideOrderStyle& style) {
    if (style.isDragged) {
        DraggedSideOrder& dragged = item.add<DraggedSideOrder>(style.restaurant);
        dragged.pickUpSfx = loadSound("sounds/place");
        return dragged;
    }
    return item.add<TappedSideOrder>(style.restaurant);
}

Template sideOrderTemplate(Sprite look, const SideStation& layout, const SideOrderStyle& style) {
    // The captures are copies because the template outlives this call and is run later, when a
    // serving is made.
    return {"SideOrder", [look, layout, style](Object& item) {
                item.localPosition = {worldOffset(layout.spots.food), kInFront};
                // Depth is not scaled, which keeps the small depth offsets of the ready mark as
                // they are.
                item.localScale = {layout.itemScale, layout.itemScale, 1};
                item.add<SpriteRenderer>(look);
                item.add<Collider>(worldSize(layout.spots.tap));
                Object& readyMark = addReadyMark(item);
                if (style.isDragged) {
                    addDragHint(readyMark);
                }
                addServing(item, style).readyMark = readyMark;
            }};
}

void addBusyLook(SideOrderCooker& cooker, const KitchenLayout& layout, const SideOrderStyle& style) {
    Object& object = cooker.object();
    cooker.animationSprites = {spriteOf(layout, "side-cooker-on")};
    // Steam and oil are two emitters on one object, so the cooker can switch them together.
    cooker.CookingPartical = object.addChild("Cooking", {worldOffset(style.surface), kInFront});
    cooker.CookingPartical->add<ParticleEmitter>(steam());
    if (style.spitsOil) {
        cooker.CookingPartical->add<ParticleEmitter>(spittingOil());
    }
    if (style.fire) {
        Object& fire = object.addChild("Fire", {worldOffset(*style.fire), kInFront});
        cooker.fireOnPartical = fire.add<ParticleEmitter>(flames());
        // Keeps the flames from starting merely because the station is switched on.
        cooker.fireOnPartical->playsWhenEnabled = false;
    }
    if (style.cookerSounds) {
        cooker.myAudioSource = addSound(object, style.sound);
    }
}

void addSpots(Object& station, SideOrderCooker& cooker, const KitchenLayout& layout,
              const SideOrderStyle& style) {
    for (const Vec2 at : layout.side->spots.at) {
        // Counts from 1 by the length of the list, giving "Spot1", "Spot2" and so on; this relies
        // on the spot being appended at the end of each round.
        const std::string name = fmt::format("Spot{}", cooker.sideOrderPlacements.size() + 1);
        Object& object = addProp(station, name, spriteOf(layout, "side-spot"), at);
        SideOrderSpot& spot = object.add<SideOrderSpot>(layout.restaurant);
        // The sound belongs either to the cooker or to the spots, never to both.
        if (!style.cookerSounds) {
            spot.cookingSfx = addSound(object, style.sound);
        }
        cooker.sideOrderPlacements.push_back(spot);
    }
}

void addTopping(Object& station, const SideOrderCooker& cooker, const KitchenLayout& layout) {
    Object& object = addTappable(station, "Topping", spriteOf(layout, "topping"), *layout.side->topping);
    SideOrderToppingHandler_8& topping = object.add<SideOrderToppingHandler_8>();
    // Takes over the cooker's list of spots, which addSpots has filled by now.
    topping.placements = cooker.sideOrderPlacements;
    topping.SideWithTopping = spriteOf(layout, "S");
    topping.placementSfx = addSound(object, "sounds/dressing");
}

} // namespace

Object& addSideStation(const Kitchen& kitchen) {
    const KitchenLayout& layout = kitchen.layout;
    // Throws if the layout has no side order, so the caller must check that first.
    const SideStation& side = layout.side.value();
    const SideOrderStyle& style = rowOf(kStyles, layout.restaurant);
    Object& station = kitchen.stations.addChild("SideOrderStation");
    station.setActive(false);

    Object& object = addTappable(station, "Cooker", spriteOf(layout, "side-cooker"), side.cooker);
    object.setTag(tags::kSideOrderCooker);
    SideOrderCooker& cooker = object.add<SideOrderCooker>(layout.restaurant);
    cooker.sideOrderPrefab =
        sideOrderTemplate(spriteOf(layout, side.topping ? "side-plain" : "S"), side, style);
    // The ring hangs under the canvas timers, so switching the station off does not switch off the
    // ring's object.
    cooker.timerRing = addProgressRing(kitchen, "SideOrderTimer", side.ring);
    cooker.pressSfx = addSound(object, "sounds/place");
    addBusyLook(cooker, layout, style);
    addSpots(station, cooker, layout, style);
    if (side.topping) {
        addTopping(station, cooker, layout);
    }
    return station;
}

} // namespace zestivo
