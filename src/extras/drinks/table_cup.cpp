/*
 * Serves the coffee cups that stand on the breakfast table. A tap picks a customer and starts a
 * flight that hands over the drink, restarts the pot and puts the cup away; outside a flight the
 * cup is held to its marker every frame. Two small components place objects by name and clear the
 * shared ready flag.
 */
#include "extras/drinks/table_cup.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "extras/drinks/breakfast_drink_tap.h"
#include "extras/feedback.h"
#include "extras/handing_over.h"
#include "level/customers/orders.h"

namespace zestivo {
namespace {

constexpr float kFlightSeconds = 0.5f;
/// The last step of the walk-through.
constexpr int kServeDrinkStep = 7;

struct FixedPlace {
    char digit;
    Vec3 localPosition;
};

constexpr FixedPlace kFixedPlaces[] = {
    {.digit = '0', .localPosition = {-6.86f, -2.568f, 0}},
    {.digit = '1', .localPosition = {-7.953f, -1.903f, 0}},
    {.digit = '2', .localPosition = {-8.945f, -1.179f, 0}},
};

void completeWalkThrough(TutorialGate& tutorial) {
    SharedPreferences::isResTutorialCompleted[kBreakfastRestaurant].set(true);
    SharedPreferences::DirectToGamePlay.set(true);
    tutorial.DisableAll();
    SharedPreferences::isPatienceFreezed.set(false);
}

} // namespace

void DrinkOrderHandler_5::onFrame() {
    // The flight owns the position while it runs; pinning the cup to its marker then would undo
    // the movement.
    if (!flight_.isRunning()) {
        resetPosition();
    }
}

void DrinkOrderHandler_5::onTap() {
    if (!canBeServed() || !tutorialOf(kBreakfastRestaurant).allows(kServeDrinkStep)) {
        return;
    }
    // With customers present the tap plays tapSfx, so a refusal after it shakes without a second
    // sound.
    const bool isHeard = !presentCustomers().empty();
    if (isHeard) {
        replay(tapSfx);
    }
    if (const Handle<CustomerController> customer = logChoice("Drink", longestWaitingCustomer(kDrinkCode))) {
        flight_ = start(MoveDrinkToCustomer(customer));
    } else if (isHeard) {
        shakeSilently(object());
    } else {
        shake(object());
    }
}

Routine DrinkOrderHandler_5::MoveDrinkToCustomer(Handle<CustomerController> customer) {
    flyTo(object(), *customer, 0, kFlightSeconds);
    customer->receiveDrinkOrder();
    co_await waitSeconds(kFlightSeconds);

    // The pot starts from zero even if an earlier cup had already set it filling, so each cup
    // served delays the next round.
    DrinkTap->ResetTimerValues();
    DrinkTap->emptyCup();
    endFlight(object());
    resetPosition();
    if (TutorialGate& tutorial = tutorialOf(kBreakfastRestaurant); tutorial.isShowing(kServeDrinkStep)) {
        completeWalkThrough(tutorial);
    }
    // The pot sets out only cups that are inactive, so this is what lets the place be filled
    // again.
    object().setActive(false);
}

void DrinkOrderHandler_5::resetPosition() {
    // Local positions can be copied like this only because cup and marker share a parent.
    object().localPosition = slotMarker->localPosition;
}

void ResetCupPosition::onEnable() {
    for (const FixedPlace& place : kFixedPlaces) {
        // The table's order decides, not the order of digits in the name: "Cup10" matches 0 first.
        // A name with none of the digits leaves the object where it is.
        if (object().name().find(place.digit) != std::string::npos) {
            object().localPosition = place.localPosition;
            return;
        }
    }
}

void DrinkHolder::onEnable() {
    SharedPreferences::isDrinkReady.set(false);
}

} // namespace zestivo
