/*
 * Puts a dressing on a waiting dish when its bottle is tapped. A tap passes the tutorial gate,
 * then looks for the first plate that is at the right stage and suits the dressing, and only then
 * changes the dish. What differs between restaurants sits in one table of rules: the set of
 * dressings, the stage at which dishes take them, and how the tutorial treats taps.
 */
#include "extras/dressings/dressing_bottle.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "engine/core/log.h"
#include "engine/scene/search.h"
#include "extras/dressings/dressing.h"
#include "extras/feedback.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

/// How one restaurant's bottles differ from the others.
struct DressingBottleRules {
    /// When a dish takes a dressing.
    enum class Stage { Plated, Baked, Raw };
    /// What a tap does while the restaurant's tutorial shows.
    enum class Lesson { RefusesTaps, BreakfastWalkThrough, PizzaToppings };

    int restaurant;
    // The same number means a different dressing in a restaurant with another lookup.
    const Dressing& (*dressingOf)(int number) = dishDressing;
    Stage mainDish = Stage::Plated;
    Stage entree = Stage::Plated;
    Lesson lesson = Lesson::RefusesTaps;

    // Number 3 counts as the entree in every restaurant. At breakfast it is a main plate's
    // dressing, but both stages are Plated there, so the choice makes no difference.
    Stage stageFor(int number) const { return number == kEntreeDressingNumber ? entree : mainDish; }
};

namespace {

using enum DressingBottleRules::Stage;
using enum DressingBottleRules::Lesson;

// A row names only what departs from the defaults: plated dishes, the usual dressings, and taps
// refused during the tutorial.
constexpr DressingBottleRules kBottles[] = {
    {.restaurant = 0}, {.restaurant = 1, .mainDish = Baked, .entree = Baked},
    {.restaurant = 2}, {.restaurant = 3, .mainDish = Raw, .entree = Baked, .lesson = PizzaToppings},
    {.restaurant = 4}, {.restaurant = 5, .dressingOf = breakfastDressing, .lesson = BreakfastWalkThrough},
    {.restaurant = 6}, {.restaurant = 7},
    {.restaurant = 8},
};

constexpr int kAddToastStep = 5;
constexpr int kServeBreakfastStep = 6;
constexpr int kFirstToppingStep = 8;
constexpr int kSecondToppingStep = 9;

bool isAt(DressingBottleRules::Stage stage, const DishHolder& holder) {
    switch (stage) {
        case Baked:
            return holder.isMealReady;
        case Raw:
            // Both flags count: a meal that is not ready but not out of the oven either takes no
            // raw dressing.
            return !holder.isMealReady && holder.isMealOutOfOven;
        case Plated:
            break;
    }
    // Plated asks nothing about baking.
    return true;
}

/// Completes this bottle's lesson if it is showing. False while a lesson that is due still needs the pizza
/// as it is.
bool passToppingLessons(TutorialGate& tutorial, int dressingID) {
    // The entree's dressing has no topping lesson, so nothing holds it back.
    if (dressingID == kEntreeDressingNumber) {
        return true;
    }
    const bool isFirst = dressingID == 1;
    const bool isDue = isFirst ? tutorial.isMainDressing1Tut : tutorial.isMainDressing2Tut;
    const int step = isFirst ? kFirstToppingStep : kSecondToppingStep;
    // A lesson that is due is completed only while its own step shows; at another step the tap
    // falls through to the refusal below.
    if (isDue && tutorial.isTutorialActive && tutorial.tutDressingid == step) {
        SharedPreferences::isPatienceFreezed.set(false);
        SharedPreferences::TutRes03[dressingID].set(true);
        tutorial.DisableAll();
        return true;
    }
    // The first dressing is refused even after its own lesson while the second one's is still due.
    // For the second dressing both tests read the same flag.
    return !isDue && !tutorial.isMainDressing2Tut;
}

} // namespace

DressingBottle::DressingBottle(int restaurant) : rules_(rowOf(kBottles, restaurant)) {}

void DressingBottle::onTap() {
    if (passTutorialGate()) {
        checkCorrectDressingPlacement();
    }
}

bool DressingBottle::passTutorialGate() const {
    TutorialGate& tutorial = tutorialOf(rules_.restaurant);
    // In the breakfast walk-through, a tap during the toast step is let through and moves the
    // tutorial on; at any other step an active tutorial refuses it.
    if (rules_.lesson == BreakfastWalkThrough && tutorial.isShowing(kAddToastStep)) {
        tutorial.ShowThisTutorial(kServeBreakfastStep);
        return true;
    }
    // Pizza taps pass here because their lessons are judged later, in passToppingLessons, once a
    // plate has been found.
    return rules_.lesson == PizzaToppings || !tutorial.isTutorialActive;
}

void DressingBottle::checkCorrectDressingPlacement() {
    const Handle<DishHolder> plate = GetActivePlateForDressing();
    // Without a fitting plate the bottle only shakes, and no topping lesson is completed.
    if (!plate) {
        shakeSilently(object());
        return;
    }
    logError("this is the plate id: {}", plate->object().name());
    replay(placementSfx);
    jiggle(object());
    // The order of the tests matters: passToppingLessons changes tutorial state and must run for
    // the pizza restaurant alone. There dressing 1 turns "M" into "MD1-Raw", while the entree,
    // dressed after baking, becomes plain "AD1".
    if (rules_.lesson != PizzaToppings || passToppingLessons(tutorialOf(rules_.restaurant), dressingID)) {
        dressing().applyTo(*plate, rules_.stageFor(dressingID) == Raw ? "-Raw" : "");
    }
}

Handle<DishHolder> DressingBottle::GetActivePlateForDressing() const {
    for (const Handle<DishHolder>& plate : findAllTagged<DishHolder>(dressing().plateTag)) {
        // The stage comes from the restaurant's rules and the parts from the dressing's own; a
        // plate has to meet both, and the first that does is taken.
        if (isAt(rules_.stageFor(dressingID), *plate) && dressing().suits(*plate)) {
            return plate;
        }
    }
    return {};
}

void DressingBottle::followInputPosition() {
    PointerDrag::followInputPosition(object(), kDressingLift);
}

const Dressing& DressingBottle::dressing() const {
    return rules_.dressingOf(dressingID);
}

} // namespace zestivo
