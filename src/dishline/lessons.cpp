/*
 * Answers from a restaurant's TutorialGate whether a station may act now, and moves the pizza
 * lessons on once it has acted.
 */
#include "dishline/lessons.h"

#include "common/tutorial_gate.h"
#include "data/restaurants.h"

namespace zestivo {
namespace {

/// The breakfast tutorial's later steps are single hints, one of which is about throwing food away.
constexpr int kLastBreakfastWalkThroughStep = 7;

} // namespace

bool tutorialProtectsFood(int restaurant) {
    const TutorialGate& tutorial = tutorialOf(restaurant);
    // In the breakfast restaurant step 7 still protects food and step 8 no longer does; elsewhere
    // every active step protects it.
    const bool isHint =
        restaurant == kBreakfastRestaurant && tutorial.tutorialID > kLastBreakfastWalkThroughStep;
    return tutorial.isTutorialActive && !isHint;
}

bool PizzaStep::isAllowed(bool onLasagna) const {
    const TutorialGate& tutorial = tutorialOf(kPizzaRestaurant);
    // If both lessons are flagged, both must agree. kIntoOvenStep, for example, passes the
    // walk-through only at tutorialID 3, and its complete() then shows 4, the number of kBakeStep.
    if (tutorial.ismainTut && tutorial.tutorialID != ofWalkThrough) {
        return false;
    }
    return !tutorial.isLasagneaTut || (onLasagna && tutorial.tutDressingid == ofLasagnaLesson);
}

void PizzaStep::complete() const {
    TutorialGate& tutorial = tutorialOf(kPizzaRestaurant);
    if (tutorial.ismainTut) {
        tutorial.ShowThisTutorial(ofWalkThrough + 1);
    }
    if (tutorial.isLasagneaTut) {
        tutorial.ShowDressingTutorial(ofLasagnaLesson + 1);
    }
}

bool isPizzaDressingLessonDue() {
    const TutorialGate& tutorial = tutorialOf(kPizzaRestaurant);
    return tutorial.isMainDressing1Tut || tutorial.isMainDressing2Tut;
}

} // namespace zestivo
