/*
 * Decides where the plate of an oven meal goes when it is let go away from the bin. A raw meal
 * returns to its own oven or enters a free one, failing which it goes to the counter; a baked one
 * is offered to a customer first. The OvenTimer beside it knows the oven in use, and ovenPosition_
 * keeps the plate's place there. Each way back to the counter runs through resetPosition(), which
 * also stops that timer.
 */
#include "dishline/plates/oven_plate.h"

#include "dishline/cook_timers/oven_timer.h"
#include "dishline/cookware/cookware.h"
#include "dishline/food.h"
#include "dishline/menu_course.h"
#include "level/main_game_controller.h"

namespace zestivo {

/// How one restaurant's oven plates differ from the other's.
struct OvenPlateRules {
    int restaurant;
    /// Where a main dish and an entree stand, from their oven.
    Vec3 mainOffset;
    Vec3 entreeOffset;
    /// Otherwise it goes into the first free oven from wherever it is let go.
    bool needsOvenInReach = false;
};

namespace {

constexpr OvenPlateRules kOvenPlates[] = {
    {.restaurant = 1, .mainOffset = {-0.45f, 0, 0}, .entreeOffset = {0.25f, -0.27f, 0}},
    {.restaurant = 3,
     .mainOffset = {0.1f, -0.25f, 0},
     .entreeOffset = {0.1f, -0.1f, -0.1f},
     .needsOvenInReach = true},
};

constexpr float kReach = 1;

} // namespace

OvenPlate::OvenPlate(int restaurant) : DragPlate(restaurant), rules_(rowOf(kOvenPlates, restaurant)) {}

void OvenPlate::onPickedUp() {
    if (const Handle<Cookware> oven = timer().cookware()) {
        oven->interruptSound();
    }
}

void OvenPlate::dropAwayFromBin() {
    if (!isMealCooked) {
        dropRawMeal();
    } else if (timer().isDishBurned || !serve()) {
        // Reached with a burnt meal, which is not offered at all, or when serve() found no
        // customer. After a refusal serve() has already put the plate back, so this is skipped.
        dropBakedMeal();
    }
}

void OvenPlate::dropRawMeal() {
    if (const Handle<Cookware> own = timer().cookware(); own && isWithinReachOf(own->object().position())) {
        returnToOven();
        return;
    }
    // A bare base would come out as something that can neither be served nor thrown away.
    const Handle<Cookware> oven = finishedCourse() ? findFreeOven() : nullptr;
    // The search comes before this because reach is measured from where the plate was let go.
    // putInto() comes after, or the reset would stop the new baking and move the plate to the
    // counter.
    resetPosition();
    if (oven) {
        putInto(*oven);
    }
}

void OvenPlate::dropBakedMeal() {
    if (isMealOutOfOven || isWithinReachOf(restPosition())) {
        resetPosition();
    } else {
        returnToOven();
    }
}

Handle<Cookware> OvenPlate::findFreeOven() const {
    for (const Handle<Cookware>& oven : dishOvens) {
        const bool isFree = oven && oven->object().isActive() && oven->isCookingWareEmpty();
        if (isFree && (!rules_.needsOvenInReach || isWithinReachOf(oven->object().position()))) {
            return oven;
        }
    }
    return nullptr;
}

void OvenPlate::putInto(Cookware& oven) {
    // In restaurant 1, an oven at (2, 1) puts a main dish at (1.55, 1) and an entree at (2.25,
    // 0.73).
    const Vec3 offset = finishedCourse() == &kMainCourse ? rules_.mainOffset : rules_.entreeOffset;
    ovenPosition_ = oven.object().position() + offset;
    object().setPosition(ovenPosition_);
    isMealOutOfOven = false;
    timer().bakeIn(oven);
    bounce(*dish());
}

void OvenPlate::returnToOven() {
    object().setPosition(ovenPosition_);
    if (const Handle<Cookware> oven = timer().cookware()) {
        oven->resumeSound();
    }
}

void OvenPlate::resetPosition() {
    timer().StopRunTimerCoRoutine();
    isMealOutOfOven = true;
    isMealReady = isMealCooked && !timer().isDishBurned;
    DragPlate::resetPosition();
}

void OvenPlate::leave() {
    if (const MenuCourse* course = finishedCourse()) {
        MainGameController::capOf(course->itemId).release();
    }
    forgetMeal();
    // The base calls the resetPosition() overridden here, so a meal taken straight from the oven
    // stops its timer as well.
    DragPlate::leave();
}

bool OvenPlate::isWithinReachOf(Vec3 place) const {
    return distanceInPicture(object(), place) <= kReach;
}

OvenTimer& OvenPlate::timer() const {
    return *object().get<OvenTimer>();
}

} // namespace zestivo
