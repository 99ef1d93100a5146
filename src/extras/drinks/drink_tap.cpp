/*
 * Runs a cup that fills by itself and, when it is tapped full, flies to a waiting customer.
 * onFrame() advances the fill and the ring, onTap() picks the customer and starts
 * MoveDrinkToCustomer(), and that routine hands over the order, waits out the flight and begins
 * the next fill. flight_ links them: while it runs, further taps are ignored.
 */
#include "extras/drinks/drink_tap.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "extras/feedback.h"
#include "extras/handing_over.h"
#include "level/customers/orders.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

/// How one restaurant's drink tap differs from the others.
struct DrinkTapRules {
    int restaurant;
    FillFrames frames;
    float flightSeconds = 0.8f;
    /// Where the cup lands, to the right of the customer.
    float landingOffset = 1;
    bool emptiesAsItLeaves = false;
    bool spillsWhenCarried = false;
};

namespace {

constexpr DrinkTapRules kDrinkTaps[] = {
    {.restaurant = 0, .frames = {.last = 4, .loopBack = 3, .ready = 4}, .spillsWhenCarried = true},
    {.restaurant = 1,
     .frames = {.last = 7, .loopBack = 6, .ready = 8},
     .landingOffset = 0,
     .emptiesAsItLeaves = true},
    {.restaurant = 2, .frames = {.last = 3, .loopBack = 2, .ready = 4}, .flightSeconds = 0.3f},
    {.restaurant = 3, .frames = {.last = 3, .loopBack = 2, .ready = FillFrames::kFinalSprite}},
    {.restaurant = 4, .frames = {.last = 2, .loopBack = 1, .ready = 3}},
    {.restaurant = 6, .frames = {.last = 1, .loopBack = 0, .ready = 1}, .spillsWhenCarried = true},
    {.restaurant = 7, .frames = {.last = 3, .loopBack = 2, .ready = 4}},
    {.restaurant = 8, .frames = {.last = 3, .loopBack = 1, .ready = 4}},
};

} // namespace

DrinkTap::DrinkTap(int restaurant)
    : FillingCup(rowOf(kDrinkTaps, restaurant).frames), rules_(rowOf(kDrinkTaps, restaurant)) {}

void DrinkTap::onEnable() {
    startFilling();
    ResetTimerValues();
}

void DrinkTap::onFrame() {
    // Cup and ring keep separate clocks, so the work goes on until both are done. A drink that
    // turns ready during the tutorial still has its ring to run afterwards.
    if (isDrinkReady() && drinkTimer.isFull()) {
        return;
    }
    // Read anew each frame, so a booster switched on in the middle of a fill makes the time 0 and
    // the cup ready in this same frame.
    followDrinkTimeOf(rules_.restaurant);
    const bool turnedReady = fill(SharedPreferences::isgameOver.get());
    if (!tutorialOf(rules_.restaurant).isTutorialActive) {
        drinkTimer.advance(prepTime);
    } else if (turnedReady) {
        ResetTimerValues();
    }
}

void DrinkTap::onTap() {
    if (flight_.isRunning() || tutorialOf(rules_.restaurant).isTutorialActive) {
        return;
    }
    if (!isDrinkReady()) {
        shake(object());
        return;
    }
    if (const Handle<CustomerController> customer = logChoice("Drink", longestWaitingCustomer(kDrinkCode))) {
        flight_ = start(MoveDrinkToCustomer(customer));
    } else {
        shake(object());
    }
}

void DrinkTap::followInputPosition() {
    PointerDrag::followInputPosition(object());
    // Each call sets the fill back to zero, so the cup cannot get full while it is being carried.
    if (rules_.spillsWhenCarried) {
        startFilling();
        ResetTimerValues();
    }
}

Routine DrinkTap::MoveDrinkToCustomer(Handle<CustomerController> customer) {
    // The cup may still count as ready during its flight, so the mark has to be hidden here by
    // hand.
    setActiveIfAny(readyMark, false);
    flyTo(object(), *customer, rules_.landingOffset, rules_.flightSeconds);
    if (rules_.emptiesAsItLeaves) {
        emptyCup();
    }
    // The order is settled at take-off. The customer is not used after the wait, so the rest does
    // not depend on them still being there.
    customer->receiveDrinkOrder();
    co_await waitSeconds(rules_.flightSeconds);

    // The flight's tween is stopped before the cup goes home, so that nothing goes on pulling it
    // towards the customer.
    endFlight(object());
    resetPosition();
    emptyCup();
    ResetTimerValues();
}

} // namespace zestivo
