#include "dishline/item_to_plate/pizza_tray.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/lessons.h"

namespace zestivo {
namespace {

/// The lasagna has looks of its own in the oven and back on the counter.
constexpr const char* kLasagnaInOven = "4_P";
constexpr const char* kBakedLasagna = "4_C";
constexpr int kLasagnaLesson = 0;

} // namespace

PizzaTray::PizzaTray() : OvenTray(kPizzaRestaurant) {}

bool PizzaTray::mayEnterOven() const {
    // A dressing lesson needs the raw pizza on the counter, also before its message has come up.
    const bool isHeldForDressing = !isLasagna() && isPizzaDressingLessonDue();
    return !isHeldForDressing && kIntoOvenStep.isAllowed(isLasagna());
}

void PizzaTray::onEnteringOven() {
    kIntoOvenStep.complete();
    if (isLasagna()) {
        showTray(false);
        changeDishLook(kLasagnaInOven);
    }
}

bool PizzaTray::mayLeaveOven() const {
    return kOutOfOvenStep.isAllowed(isLasagna());
}

void PizzaTray::onBackOnCounter() {
    kOutOfOvenStep.complete();
    if (isLasagna()) {
        changeDishLook(kBakedLasagna);
    }
}

void PizzaTray::onServing() {
    // The walk-through and the lasagna lesson both end with the tap on the finished dish.
    TutorialGate& tutorial = tutorialOf(kPizzaRestaurant);
    if (tutorial.ismainTut) {
        SharedPreferences::isResTutorialCompleted[kPizzaRestaurant].set(true);
        tutorial.DisableAll();
    } else if (tutorial.isLasagneaTut) {
        SharedPreferences::isPatienceFreezed.set(false);
        SharedPreferences::TutRes03[kLasagnaLesson].set(true);
        tutorial.DisableAll();
    }
}

} // namespace zestivo
