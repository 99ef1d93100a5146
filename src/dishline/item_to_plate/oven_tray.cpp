/*
 * Turns each tap on a baking tray into the one move its state allows: into an oven, back to the
 * counter, to a customer or into the bin. That state lies in the flags inherited from DishHolder
 * and in the OvenTimer beside the tray. Moves that use up the dish run as routines, which release
 * the caps, wait for the flight and then reset the tray for the next dish.
 */
#include "dishline/item_to_plate/oven_tray.h"

#include "data/shared_preferences.h"
#include "dishline/cook_timers/oven_timer.h"
#include "dishline/cookware/oven.h"
#include "dishline/food.h"
#include "dishline/menu_course.h"
#include "engine/core/log.h"
#include "engine/scene/search.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

constexpr float kServeSeconds = 0.5f;
constexpr float kBinFlightSeconds = 0.3f;

} // namespace

// The counter position and scale must be read before the first trip to an oven, because
// resetPosition restores both from here.
void OvenTray::onWake() {
    currentPosition_ = object().position();
    orgScale_ = object().localScale;
}

void OvenTray::onTap() {
    if (delivered || !dish() || timer().isDishCooking) {
        return;
    }
    if (isDishPreperationComplete) {
        placeServingPlate();
    } else {
        shake(*dish());
    }
}

void OvenTray::placeServingPlate() {
    // isMealReady has to be tested first: a baked meal back on the counter has isMealOutOfOven set
    // as well, so the other order would send it into an oven again.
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

Handle<Oven> OvenTray::GetEmptyOven() const {
    for (const Handle<Oven>& oven : findAllTagged<Oven>(course().ovenTag)) {
        if (oven->isCookingWareEmpty()) {
            return oven;
        }
    }
    return nullptr;
}

Handle<DishHolder> OvenTray::GetEmptyPlate() const {
    for (const Handle<DishHolder>& tray : findAllTagged<DishHolder>(course().plateTag)) {
        if (!tray->dish()) {
            return tray;
        }
    }
    return nullptr;
}

void OvenTray::putIntoOven() {
    const Handle<Oven> oven = GetEmptyOven();
    if (!oven || !mayEnterOven()) {
        shake(*dish());
        return;
    }
    onEnteringOven();
    Cookware::noteActiveSlot(course().itemId, oven->slotIndex);
    object().setPosition(oven->object().position());
    object().localScale = orgScale_ * ovenScale;
    isMealOutOfOven = false;
    timer().bakeIn(*oven);
    bounce(*dish());
    playMoveSound();
}

void OvenTray::takeOutOfOven() {
    if (!mayLeaveOven()) {
        return;
    }
    timer().StopRunTimerCoRoutine();
    isMealReady = true;
    resetPosition();
    onBackOnCounter();
    // dish() is looked up anew after the hook, which may have replaced the object, as PizzaTray
    // does for lasagna.
    bounce(*dish());
    playMoveSound();
}

void OvenTray::tapBurntMeal() {
    // The exchange returns the old value: the first tap finds false and only shakes the dish, the
    // second finds true and goes on.
    if (!std::exchange(burntMealWasTapped_, true)) {
        shake(*dish());
        return;
    }
    timer().StopRunTimerCoRoutine();
    // Only the tray's picture is hidden while the dish flies off from the oven;
    // ResetToInitialstate shows it again on the counter.
    showTray(false);
    object().localScale = orgScale_;
    start(MoveToTrash());
}

void OvenTray::serve() {
    logInfo("This is when Dish is ready to serve to customers");
    onServing();
    const Handle<CustomerController> customer = longestWaitingCustomer(dishCode());
    // Taps count towards throwing the dish away only while no customer is found for it; a dish
    // that handTo sees turned down just shakes.
    if (customer && handTo(*customer)) {
        start(MoveDishToCustomer(customer->object().position()));
    } else if (!customer && dishTaps_.tap()) {
        start(MoveToTrash());
    } else {
        shake(*dish());
    }
}

Routine OvenTray::MoveDishToCustomer(Vec3 customerAt) {
    releaseCaps();
    const Flight flight{.seconds = kServeSeconds};
    co_await flyToCustomer(customerAt, flight);
    ResetToInitialstate();
}

Routine OvenTray::MoveToTrash() {
    releaseCaps();
    const Flight flight{.seconds = kBinFlightSeconds};
    co_await flyToBin(flight);
    SharedPreferences::TrashedDishes.add(1);
    ResetToInitialstate();
}

void OvenTray::releaseCaps() const {
    MainGameController::capOf(course().baseId).release();
    MainGameController::capOf(course().itemId).release();
}

void OvenTray::resetPosition() {
    showTray(true);
    object().setPosition(currentPosition_);
    object().localScale = orgScale_;
    isMealOutOfOven = true;
}

// Must follow the flight, which still needs the dish. A half-finished pair of taps is dropped so
// that it cannot count against the next dish.
void OvenTray::ResetToInitialstate() {
    dishTaps_.reset();
    burntMealWasTapped_ = false;
    forgetMeal();
    resetPosition();
}

void OvenTray::showTray(bool shown) const {
    if (const Handle<Renderer> picture = object().get<Renderer>()) {
        picture->setEnabled(shown);
    }
}

void OvenTray::playMoveSound() const {
    if (moveSfx) {
        playSound(moveSfx);
    }
}

const MenuCourse& OvenTray::course() const {
    return isSmall() ? kEntreeCourse : kMainCourse;
}

OvenTimer& OvenTray::timer() const {
    return *object().get<OvenTimer>();
}

} // namespace zestivo
