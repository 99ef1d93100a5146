/*
 * Adds the drinks, the dressing bottles and the side station, and prepares the way that later
 * stations are revealed. One EnableDressingIngredient collects the burst, the bottles and, where
 * the layout has a side station, the entree's boxes and that station. In the bistro the bottles
 * then pass to a component of its own. The entree's boxes are read from the controller, so the
 * dish line has to be built before addExtras runs.
 */
#include "scenes/kitchens/extras.h"

#include <fmt/core.h>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "dishline/unlocking/bistro_dressings.h"
#include "engine/motion/animator.h"
#include "extras/dressings/dressing_bottle.h"
#include "extras/reveal/enable_dressing_ingredient.h"
#include "level/main_game_controller.h"
#include "scenes/kitchens/drink_station.h"
#include "scenes/kitchens/side_station.h"

namespace zestivo {
namespace {

// Longer than the 1.1 seconds that a sparkle lives, so the burst is not removed while sparkles are
// still flying.
constexpr float kBurstSeconds = 2;
// Well in front of the stations, since smaller depths are nearer.
constexpr float kBurstDepth = -3;

void buildBurst(Object& burst) {
    burst.add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/sparkle"),
                                             .burst = 22,
                                             .lifeSeconds = 1.1f,
                                             .birthArea = {50, 40},
                                             .velocity = {0, 130},
                                             .velocitySpread = {150, 130},
                                             .gravity = {0, -300},
                                             .startScale = 1.1f,
                                             .endScale = 0.4f,
                                             .spin = 200});
    AudioSource& chime = addSound(burst, "sounds/reveal");
    // Read when a burst is made, so a changed volume setting applies from the next burst on.
    chime.setVolume(SharedPreferences::effectsVolumn.get());
    chime.playsWhenEnabled = true;
    burst.destroyAfter(kBurstSeconds);
}

/// Two hops, which play when the animator is switched on. Taps turn and scale a station, so a reveal only
/// moves it.
void addRevealHop(Object& station) {
    // The keys are absolute heights, so the station has to be in its final place before this call.
    // With ground at 1, it rises to 1.5, lands at half a second, hops to 1.22 and rests at 1 again
    // after 0.86 seconds.
    const float ground = station.localPosition.y;
    const Track hops{.property = Property::Y,
                     .keys = {{0, ground},
                              {0.25f, ground + 0.5f, Ease::Out},
                              {0.5f, ground, Ease::In},
                              {0.68f, ground + 0.22f, Ease::Out},
                              {0.86f, ground, Ease::In}}};
    Animator& animator = station.add<Animator>();
    // The state's length comes from the last key, so changing the keys keeps the two in step.
    animator.addState("Reveal", {.seconds = hops.keys.back().time, .tracks = {hops}});
    animator.setEnabled(false);
}

std::vector<Handle<Object>> addDressings(const Kitchen& kitchen) {
    const KitchenLayout& layout = kitchen.layout;
    std::vector<Handle<Object>> bottles;
    // Numbers start at 1 while the layout's list starts at 0, so dressings[0] becomes "Dressing1"
    // with the sprite "dressing-1" and the id 1.
    for (int number = 1; number <= std::ssize(layout.dressings); ++number) {
        const Sprite look = spriteOf(layout, fmt::format("dressing-{}", number));
        Object& object = addTappable(kitchen.stations, fmt::format("Dressing{}", number), look,
                                     layout.dressings[number - 1]);
        DressingBottle& bottle = object.add<DressingBottle>(layout.restaurant);
        bottle.dressingID = number;
        const bool isBreakfast = layout.restaurant == kBreakfastRestaurant;
        bottle.placementSfx = addSound(object, isBreakfast ? "SFX/foodTapSound" : "sounds/dressing");
        addRevealHop(object);
        bottles.push_back(object);
    }
    return bottles;
}

/// The stations that only the full menus have, which the controller switches on by level.
void addLaterCourses(const Kitchen& kitchen, EnableDressingIngredient& reveal) {
    MainGameController& controller = kitchen.controller;
    // A layout with a side station must have at least three dressings, because at() throws when
    // one is missing.
    controller.Dressings01 = reveal.dressings.at(0);
    controller.Dressings02 = reveal.dressings.at(1);
    controller.Dressings03 = reveal.dressings.at(2);

    for (const Handle<Object>& box : {controller.AppetizerPart01, controller.AppetizerPart02}) {
        // The breakfast line never sets these two handles, so an empty one is skipped.
        if (box) {
            addRevealHop(*box);
            reveal.ingridents.push_back(box);
        }
    }

    Object& sideStation = addSideStation(kitchen);
    addRevealHop(sideStation);
    controller.SideOrderDish = sideStation;
    reveal.sideOrder = sideStation;
    // Relies on the check in addExtras that the layout has a side station.
    reveal.offsetposition = stationPosition(kitchen.layout.side->cooker.at);
}

/// The bistro celebrates its dressings as the level opens, and remembers that under keys of its own.
void handDressingsToBistro(EnableDressingIngredient& reveal) {
    // In the order of the bottles: entry 0 belongs to "Dressing1". The loop below uses one index
    // for both lists, so they have to stay aligned.
    constexpr std::array kFirstOrderedAt{GameData::unlockMainDishDressing1AtLevel,
                                         GameData::unlockMainDishDressing2AtLevel,
                                         GameData::unlockAppetizerDressingAtLevel};
    auto& bistro = reveal.object().add<EnableItemsAtDesiredLevels_4>();
    bistro.mParticles = reveal.mParticles;
    for (std::size_t index = 0; index < bistro.stations.size(); ++index) {
        const Handle<Object> bottle = reveal.dressings.at(index);
        bistro.stations[index] = {.unlockAtLevel = kFirstOrderedAt[index],
                                  .object = bottle,
                                  .burstAt = {Vec2(bottle->position()), kBurstDepth}};
    }
    // Takes the bottles away from the general reveal, so that only the bistro's component handles
    // them. The handles were copied above, so the bottles themselves are untouched.
    reveal.dressings.clear();
}

} // namespace

void addExtras(const Kitchen& kitchen) {
    addDrinkStation(kitchen);

    auto& reveal = kitchen.stations.addChild("Reveal").add<EnableDressingIngredient>();
    // Set before the bistro step, which copies this template into its own component.
    reveal.mParticles = Template("RevealBurst", buildBurst);
    reveal.dressings = addDressings(kitchen);
    if (kitchen.layout.side) {
        addLaterCourses(kitchen, reveal);
    }
    // Has to come last: it empties the list of bottles, and addLaterCourses still reads the first
    // three from it.
    if (kitchen.layout.restaurant == kBistroRestaurant) {
        handDressingsToBistro(reveal);
    }
}

} // namespace zestivo
