/*
 * Adds two tutorials to a level, the restaurant's own and the one about likes, each with a
 * separate overlay of shade, message panel and chalk marker. The overlay is built on the
 * tutorial's own object, and its two actions lead back to that tutorial. The restaurant's tutorial
 * is made first, because the likes tutorial keeps a reference to it.
 */
#include "scenes/tutorials/level_tutorials.h"

#include "common/tags.h"
#include "engine/motion/animator.h"
#include "frontend/tutorials/breakfast_tutorial.h"
#include "frontend/tutorials/donut_tutorial.h"
#include "frontend/tutorials/likes_tutorial.h"
#include "frontend/tutorials/pizza_tutorial.h"
#include "frontend/tutorials/tutorial_overlay.h"
#include "level/pause/time_hold.h"
#include "scenes/kit/spotlight.h"
#include "scenes/tutorials/tutorial_props.h"

namespace zestivo {
namespace {

/// The far edge of the counter, behind which the customers stand, on the canvas.
constexpr float kCounterEdgeY = 36;
constexpr float kFadeSeconds = 0.25f;

/// A spotlight that shades only what is above (1) or below (-1) the counter's edge.
Object& addHalfSpotlight(Object& shade, std::string name, float side) {
    // The half is as tall as the canvas and centred half that height away from the counter, so its
    // near edge falls exactly on y = 36. With clipping on, the spotlight's shade ends there, and
    // the two halves meet without overlapping.
    Object& half = addGroup(shade, name + "Half", {0, kCounterEdgeY + side * kCanvasHeight / 2});
    half.add<Widget>(kCanvasSize).clipsChildren = true;
    return addSpotlight(half, std::move(name), TutorialOverlay::kSpotlightRadius / kCanvasScale);
}

void addShade(TutorialOverlay& overlay) {
    Object& shade = addHidden(overlay.object(), "Shade");
    // The target is empty, so the fade acts on the shade itself and both halves darken together.
    // It runs on the real clock and does not depend on game time.
    const Track fadeIn{"", Property::Opacity, {{0, 0}, {kFadeSeconds, 1}}};
    shade.add<Animator>().addState("Show",
                                   {.seconds = kFadeSeconds, .clock = Clock::Real, .tracks = {fadeIn}});
    overlay.shade = shade;
    overlay.TutBlack = addHalfSpotlight(shade, "Black", -1);
    overlay.TutBlackCustomer = addHalfSpotlight(shade, "BlackCustomer", 1);
}

TutorialOverlay& addOverlay(Object& object, Object& kitchen, Action onChalk, Action onContinue) {
    TutorialOverlay& overlay = object.add<TutorialOverlay>();
    overlay.kitchen = kitchen;
    overlay.chime = loadSound("sounds/hint");
    overlay.timeHold = addHidden(object, "TimeHold");
    overlay.timeHold->add<TimeHold>();
    // The shade comes before the panel and the marker, so that these stay bright in front of it.
    addShade(overlay);
    overlay.TutMain = addMessagePanel(object, std::move(onContinue));
    overlay.TutChalk = addChalkMarker(object, std::move(onChalk)).object();
    // Found by the names that addChalkMarker gives them, so a new name there has to be used here
    // as well.
    overlay.chalkRing = overlay.TutChalk->find("Ring");
    overlay.TutHand = overlay.TutChalk->find("Hand");
    return overlay;
}

// Three restaurants have a class of their own; any other number gets the plain WalkThrough, which
// is told the number.
WalkThrough& addRestaurantTutorial(Object& object, int restaurant) {
    switch (restaurant) {
        case kBreakfastRestaurant:
            return object.add<TutorialRes05>();
        case kPizzaRestaurant:
            return object.add<TutorialRes03>();
        case kDonutRestaurant:
            return object.add<TutorialRes08>();
        default:
            return object.add<WalkThrough>(restaurant);
    }
}

} // namespace

void addLevelTutorials(Object& layer, Object& kitchen, int restaurant) {
    WalkThrough& tutorial = addRestaurantTutorial(addGroup(layer, "Tutorial"), restaurant);
    tutorial.object().setTag(tags::kTutorialManager);
    tutorial.overlay = addOverlay(tutorial.object(), kitchen, callTo(tutorial, &WalkThrough::onChalkButton),
                                  callTo(tutorial, &WalkThrough::onContinueButton));

    TutorialLikes& likes = addGroup(layer, "TutorialLikes").add<TutorialLikes>();
    likes.restaurantTutorial = tutorial;
    likes.overlay = addOverlay(likes.object(), kitchen, callTo(likes, &TutorialLikes::onChalkBtn),
                               callTo(likes, &TutorialLikes::OnTutMainClick));
}

} // namespace zestivo
