/*
 * Fills a cup and hands the drink to a customer near enough to receive it, by drag or by tap as
 * the restaurant's row says. Each frame advances the fill; a dragged cup then looks at the
 * pointer, while the others advance the ring, whose clock plays no part in isDrinkReady(). Both
 * ways of serving meet in checkCorrectDrinkPlacement(), which empties the cup only if the customer
 * accepts the drink.
 */
#include "extras/drinks/counter_cup.h"

#include "common/tags.h"
#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "engine/core/log.h"
#include "extras/handing_over.h"

namespace zestivo {

/// How one restaurant's counter cup differs from the others.
struct CounterCupRules {
    int restaurant;
    FillFrames frames{.last = 4, .loopBack = 3, .ready = 5};
    float prepTime = 5;
    /// Whatever time the scene gives it.
    bool insistsOnPrepTime = false;
    // A dragged cup ignores taps, and its ring is neither advanced nor restarted by a delivery.
    bool isDragged = false;
    bool ringWaitsForTutorial = true;
    /// Its ring runs again even after a tap that served nobody.
    bool everyTryRestartsRing = false;
};

namespace {

constexpr CounterCupRules kCounterCups[] = {
    {.restaurant = kNoRestaurant, .isDragged = true},
    {.restaurant = 0},
    {.restaurant = 1,
     .frames = {.last = 7, .loopBack = 6, .ready = 8},
     .prepTime = 7,
     .ringWaitsForTutorial = false},
    {.restaurant = 2, .frames = {.last = 4, .loopBack = 3, .ready = 4}},
    {.restaurant = 3, .ringWaitsForTutorial = false, .everyTryRestartsRing = true},
    {.restaurant = 4, .frames = {.last = 3, .loopBack = 2, .ready = 4}},
    {.restaurant = 5,
     .frames = {.last = 3, .loopBack = 2, .ready = 4},
     .prepTime = 6,
     .insistsOnPrepTime = true},
    {.restaurant = 6},
};

// Columns count from 0, so 2 is the third part.
constexpr int kThirdDrinkPart = 2;

} // namespace

CounterCup::CounterCup(int restaurant)
    : FillingCup(rowOf(kCounterCups, restaurant).frames), rules_(rowOf(kCounterCups, restaurant)) {
    prepTime = rules_.prepTime;
}

void CounterCup::onEnable() {
    // The constructor's time may have been replaced by the scene's since then, so it is set once
    // more before the cup is used.
    if (rules_.insistsOnPrepTime) {
        prepTime = rules_.prepTime;
    }
    ResetTimerValues();
}

void CounterCup::onFrame() {
    if (rules_.isDragged) {
        fill(false);
        checkPlayerTouch();
        return;
    }
    fill(SharedPreferences::isgameOver.get());
    if (!rules_.ringWaitsForTutorial || !tutorialOf(rules_.restaurant).isTutorialActive) {
        drinkTimer.advance(prepTime);
    }
}

void CounterCup::onTap() {
    if (rules_.isDragged || tutorialOf(rules_.restaurant).isTutorialActive) {
        return;
    }
    if (isDrinkReady()) {
        checkCorrectDrinkPlacement();
    } else {
        shake(object());
    }
}

void CounterCup::checkPlayerTouch() {
    const PointerDrag::Step step = drag_.update(object(), isDrinkReady());
    if (step == PointerDrag::Step::PickedUp) {
        logInfo("isDrinkDragged: True");
        // The old tag is kept for the length of the drag only, so that the release can give it
        // back after the placement has run.
        initialTag_ = object().tag();
        object().setTag(tags::kCarriedDrink);
    } else if (step == PointerDrag::Step::Released) {
        checkCorrectDrinkPlacement();
        object().setTag(initialTag_);
    }
}

void CounterCup::checkCorrectDrinkPlacement() {
    const Handle<CustomerController> customer =
        logChoice("Drink", lastCustomerWith(&CustomerController::isCloseEnoughToDrinkDelivery));
    // A customer can still refuse. The cup then keeps its drink, and it goes back to its place in
    // either case.
    if (customer && customer->receiveDrinkOrder()) {
        emptyCup();
    }
    resetPosition();

    // In restaurant 3 a tap counts as soon as customers are present, even if none is within reach.
    // Elsewhere a customer has to be found, though a refused drink counts as well.
    const bool countsAsTry = customer || (rules_.everyTryRestartsRing && !presentCustomers().empty());
    if (countsAsTry && !rules_.isDragged) {
        DisableThisScript();
    }
}

void CounterCup::DisableThisScript() {
    const int restaurant = SharedPreferences::SelectedRestaurant.get();
    // Without that part the ring is left as it is, and only the cup's own fill begins again.
    if (SharedPreferences::drinksMaxCounts(restaurant, kThirdDrinkPart).get() >= 1) {
        ResetTimerValues();
    }
}

} // namespace zestivo
