/*
 * Builds the drinks corner in one of two shapes, depending on whether the layout has a pot.
 * Without a pot, each cup stands under the dispenser, fills there and is listed with the
 * controller. With one, the pot does the filling and the cups wait on a table, with the pot and
 * its cups holding handles to each other. Both the cups under the tap and the pot get their
 * frames, sounds and ring from equip. The serving cups start inactive in either shape.
 */
#include "scenes/kitchens/drink_station.h"

#include <fmt/core.h>

#include "common/tags.h"
#include "data/restaurants.h"
#include "engine/display/camera.h"
#include "extras/drinks/breakfast_drink_tap.h"
#include "extras/drinks/drink_tap.h"
#include "extras/drinks/table_cup.h"
#include "level/main_game_controller.h"
#include "scenes/kitchens/ready_mark.h"

namespace zestivo {
namespace {

/// From a milkshake glass to the stream that fills it, which runs behind the glass.
constexpr Vec2 kStreamOffset{0, -16};
constexpr float kStreamDepth = 0.002f;
/// From a table cup to where its steam rises.
constexpr Vec2 kSteamOffset{-2, -26};

std::string cupName(int index) {
    return fmt::format("Drink{}", index + 1);
}

void addDispenser(const Kitchen& kitchen) {
    const DrinkStation& drinks = kitchen.layout.drinks;
    std::vector<Sprite>& looks = kitchen.controller.drinksDispenserUpgrades;
    // One look for each number of cups that the dispenser can serve, so with three cups index 0
    // holds "dispenser-1" and index 2 holds "dispenser-3".
    for (int parts = 1; parts <= std::ssize(drinks.cups.at); ++parts) {
        looks.push_back(spriteOf(kitchen.layout, fmt::format("dispenser-{}", parts)));
    }
    // Starts with the look for a single cup, which means the layout needs at least one cup
    // position for front() to be valid.
    Object& dispenser = addProp(kitchen.stations, "Dispenser", looks.front(), drinks.dispenser);
    // Replaces only the depth that addProp chose; x and y stay as placed.
    dispenser.localPosition.z = kFurnitureDepth;
    kitchen.controller.drinksDispenser = dispenser;
}

/// Gives a cup or a pot that stands `at` this point its frames, its sounds and its ring.
void equip(const Kitchen& kitchen, FillingCup& cup, Vec2 at) {
    const DrinkStation& drinks = kitchen.layout.drinks;
    // Frames count from 0, so a layout with 4 frames loads "cup-0" to "cup-3". Their order in the
    // list is the order of filling.
    for (int frame = 0; frame < drinks.frames; ++frame) {
        cup.animationSprites.push_back(spriteOf(kitchen.layout, fmt::format("cup-{}", frame)));
    }
    // Without a ready picture in the layout, readySprite keeps its default.
    if (drinks.ready) {
        cup.readySprite = spriteOf(kitchen.layout, drinks.ready);
    }
    cup.drinkFillSfx = cup.object().add<AudioSource>();
    cup.drinkFillSound = loadSound("sounds/pour");
    cup.DrinkPlacedSound = loadSound("sounds/drink-ready");
    // The ring is added among the stations and not under the cup, so it needs the cup's point as
    // well as the ring's offset. The owner's name keeps the rings apart, as in "Drink1Timer".
    cup.drinkTimer = addProgressRing(kitchen, cup.object().name() + "Timer", at + drinks.cups.ring);
}

void addCupUnderTap(const Kitchen& kitchen, int index) {
    const KitchenLayout& layout = kitchen.layout;
    const Place place{.at = layout.drinks.cups.at[index], .tap = layout.drinks.cups.tap};
    Object& object = addTappable(kitchen.stations, cupName(index), spriteOf(layout, "cup-empty"), place);
    object.setTag(tags::kDrink);
    object.setActive(false);
    // Pushed in index order, so entry 0 is "Drink1".
    kitchen.controller.drinksInfo.push_back(object);

    DrinkTap& cup = object.add<DrinkTap>(layout.restaurant);
    equip(kitchen, cup, place.at);
    cup.readyMark = addReadyMark(object);
    if (layout.restaurant == kDonutRestaurant) {
        // Only the donut shop has this stream. As the cup's child, it moves and hides with the
        // cup.
        cup.drinkFiller = object.addChild("Filler", {worldOffset(kStreamOffset), kStreamDepth});
        cup.drinkFiller->add<SpriteRenderer>(spriteOf(layout, "filler"));
    }
}

/// Slight, so that it does not hide the cup behind.
void addSteam(Object& cup) {
    ParticleStyle wisps = steam();
    wisps.perSecond = 2;
    wisps.birthArea = {20, 4};
    wisps.velocity = {0, 20};
    wisps.startScale = 0.35f;
    wisps.endScale = 0.6f;
    cup.addChild("Steam", {worldOffset(kSteamOffset), 0}).add<ParticleEmitter>(wisps);
}

void addTableCup(const Kitchen& kitchen, Object& table, DrinkTapHandler_5& pot, int index) {
    const Slots& cups = kitchen.layout.drinks.cups;
    const Place place{.at = cups.at[index], .tap = cups.tap};
    Object& object = addTappable(table, cupName(index), spriteOf(kitchen.layout, "D"), place);
    object.setTag(tags::kDrink);
    object.setActive(false);
    addSteam(object);
    // The pot has to know its cups to fill them, and each cup gets the pot in return below.
    // Entries follow the index, so entry 0 is "Drink1".
    pot.drinkPlacements.push_back(object);

    DrinkOrderHandler_5& cup = object.add<DrinkOrderHandler_5>();
    cup.DrinkTap = pot;
    // The marker is the table's child and not the cup's, so it remains while the cup is inactive.
    // Both share that parent, which is why the cup's local position can be used unchanged.
    cup.slotMarker = table.addChild(fmt::format("Place{}", index + 1), object.localPosition);
    cup.tapSfx = addSound(object, "SFX/foodTapSound");
}

void addPotAndTableCups(const Kitchen& kitchen, Vec2 potAt) {
    // The pot uses the same "cup-" sprites as a cup under a tap, so in a layout with a pot those
    // ids show the pot. Its table cups show "D" instead.
    Object& object = addProp(kitchen.stations, "DrinkTap", spriteOf(kitchen.layout, "cup-empty"), potAt);
    DrinkTapHandler_5& pot = object.add<DrinkTapHandler_5>();
    equip(kitchen, pot, potAt);

    Object& table = kitchen.stations.addChild("DrinkHolder");
    table.add<DrinkHolder>();
    for (int index = 0; index < std::ssize(kitchen.layout.drinks.cups.at); ++index) {
        addTableCup(kitchen, table, pot, index);
    }
}

} // namespace

void addDrinkStation(const Kitchen& kitchen) {
    const DrinkStation& drinks = kitchen.layout.drinks;
    addDispenser(kitchen);
    // The pot replaces the cups under the tap. Going on would add a second set with the same
    // names.
    if (drinks.pot) {
        addPotAndTableCups(kitchen, *drinks.pot);
        return;
    }
    for (int index = 0; index < std::ssize(drinks.cups.at); ++index) {
        addCupUnderTap(kitchen, index);
    }
}

} // namespace zestivo
