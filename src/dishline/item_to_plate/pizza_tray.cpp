#include "dishline/item_to_plate/pizza_tray.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/cook_timers/oven_timer.h"
#include "dishline/cookware/oven.h"
#include "dishline/food.h"
#include "dishline/lessons.h"
#include "dishline/menu_course.h"
#include "engine/core/log.h"
#include "engine/scene/search.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

/// The lasagna has looks of its own in the oven and back on the counter.
constexpr const char* kLasagnaInOven = "4_P";
constexpr const char* kBakedLasagna = "4_C";
constexpr int kLasagnaLesson = 0;

constexpr float kServeSeconds = 0.5f;
constexpr float kBinFlightSeconds = 0.3f;

/// The walk-through and the lasagna lesson both end with the tap on the finished dish.
void finishLesson() {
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

} // namespace

PizzaTray::PizzaTray() : DishHolder(kPizzaRestaurant) {}

void PizzaTray::onWake() {
    currentPosition_ = object().position();
    orgScale_ = object().localScale;
}

void PizzaTray::onTap() {
    if (delivered || !dish() || timer().isDishCooking) {
        return;
    }
    if (isDishPreperationComplete) {
        placeServingPlate();
    } else {
        shake(*dish());
    }
}

void PizzaTray::placeServingPlate() {
    if (isMealReady) {
        serve();
    } else if (isMealOutOfOven) {
        putIntoOven();
    } else if (timer().isDishBurned) {
        tapBurntMeal();
    } else {
        takeOutOfOven();
    }
}

Handle<Oven> PizzaTray::GetEmptyOven() const {
    for (const Handle<Oven>& oven : findAllTagged<Oven>(course().ovenTag)) {
        if (oven->isCookingWareEmpty()) {
            return oven;
        }
    }
    return nullptr;
}

void PizzaTray::putIntoOven() {
    // A dressing lesson needs the raw pizza on the counter, also before its message has come up.
    const bool isHeldForDressing = !isLasagna() && isPizzaDressingLessonDue();
    const Handle<Oven> oven = GetEmptyOven();
    if (!oven || isHeldForDressing || !kIntoOvenStep.isAllowed(isLasagna())) {
        shake(*dish());
        return;
    }
    kIntoOvenStep.complete();
    Cookware::noteActiveSlot(course().itemId, oven->slotIndex);
    if (isLasagna()) {
        showTray(false);
        changeDishLook(kLasagnaInOven);
    }
    object().setPosition(oven->object().position());
    object().localScale = orgScale_ * ovenScale;
    isMealOutOfOven = false;
    timer().bakeIn(*oven);
    bounce(*dish());
    playMoveSound();
}

void PizzaTray::takeOutOfOven() {
    if (!kOutOfOvenStep.isAllowed(isLasagna())) {
        return;
    }
    if (isLasagna()) {
        changeDishLook(kBakedLasagna);
    }
    timer().StopRunTimerCoRoutine();
    isMealReady = true;
    resetPosition();
    // Only now, since the next step points at the tray.
    kOutOfOvenStep.complete();
    bounce(*dish());
    playMoveSound();
}

void PizzaTray::tapBurntMeal() {
    if (!std::exchange(burntMealWasTapped_, true)) {
        shake(*dish());
        return;
    }
    timer().StopRunTimerCoRoutine();
    showTray(false);
    object().localScale = orgScale_;
    start(MoveToTrash());
}

void PizzaTray::serve() {
    logInfo("This is when Dish is ready to serve to customers");
    finishLesson();
    const Handle<CustomerController> customer = longestWaitingCustomer(dishCode());
    if (customer && handTo(*customer)) {
        start(MoveDishToCustomer(customer->object().position()));
    } else if (!customer && dishTaps_.tap()) {
        start(MoveToTrash());
    } else {
        shake(*dish());
    }
}

Routine PizzaTray::MoveDishToCustomer(Vec3 customerAt) {
    releaseCaps();
    const Flight flight{.seconds = kServeSeconds};
    co_await flyToCustomer(customerAt, flight);
    ResetToInitialstate();
}

Routine PizzaTray::MoveToTrash() {
    releaseCaps();
    const Flight flight{.seconds = kBinFlightSeconds};
    co_await flyToBin(flight);
    SharedPreferences::TrashedDishes.add(1);
    ResetToInitialstate();
}

void PizzaTray::releaseCaps() const {
    MainGameController::capOf(course().baseId).release();
    MainGameController::capOf(course().itemId).release();
}

void PizzaTray::resetPosition() {
    showTray(true);
    object().setPosition(currentPosition_);
    object().localScale = orgScale_;
    isMealOutOfOven = true;
}

void PizzaTray::ResetToInitialstate() {
    dishTaps_.reset();
    burntMealWasTapped_ = false;
    isDishPreperationComplete = false;
    isMealCooked = false;
    isMealReady = false;
    resetPosition();
}

void PizzaTray::showTray(bool shown) const {
    if (const Handle<Renderer> picture = object().get<Renderer>()) {
        picture->setEnabled(shown);
    }
}

void PizzaTray::playMoveSound() const {
    if (moveSfx) {
        playSound(moveSfx);
    }
}

const MenuCourse& PizzaTray::course() const {
    return isLasagna() ? kEntreeCourse : kMainCourse;
}

OvenTimer& PizzaTray::timer() const {
    return *object().get<OvenTimer>();
}

} // namespace zestivo
