#include "dishline/plates/tap_plate.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "dishline/lessons.h"
#include "dishline/menu_course.h"
#include "engine/core/log.h"
#include "engine/system/audio.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

/// How one restaurant's plates differ from the others.
struct TapPlateRules {
    enum class Shown { Always, WhileEmpty, WhileFilled };

    int restaurant;
    Shown mesh = Shown::Always;
    float flightSeconds = 0.4f;
    /// How long a served dish stays with the customer before the plate is free again.
    float lingerSeconds = 0;
    /// Its dish is the breakfast, which belongs to neither course.
    bool servesCookies = false;
    /// The tutorial's step that a finished serve completes.
    std::optional<int> serveStep{};
};

namespace {

using enum TapPlateRules::Shown;

constexpr TapPlateRules kTapPlates[] = {
    {.restaurant = 0},
    {.restaurant = 2},
    {.restaurant = 4, .mesh = WhileEmpty},
    {.restaurant = 5,
     .mesh = WhileEmpty,
     .flightSeconds = 0.6f,
     .lingerSeconds = 0.1f,
     .servesCookies = true,
     .serveStep = 6},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8, .mesh = WhileFilled},
};

constexpr float kBinFlightSeconds = 0.3f;

} // namespace

TapPlate::TapPlate(int restaurant) : DishHolder(restaurant), rules_(rowOf(kTapPlates, restaurant)) {}

void TapPlate::onTap() {
    if (delivered) {
        return;
    }
    placeServingPlate();
}

void TapPlate::placeServingPlate() {
    if (!dish()) {
        logInfo("No customer or plate is empty");
        shake(object());
        return;
    }
    const Handle<CustomerController> customer = longestWaitingCustomer(dishCode());
    if (customer && handTo(*customer)) {
        dishTaps_.reset();
        playSound(tapSfx);
        start(MoveDishToCustomer(customer->object().position()));
        return;
    }
    logInfo("Not delivered to customer");
    const bool isUnwanted = !customer && !presentCustomers().empty();
    if (isUnwanted && dishTaps_.tap() && holdsFinishedDish() && !tutorialProtectsFood(restaurant())) {
        playSound(tapSfx);
        start(MoveToTrash());
    } else {
        shake(*dish());
    }
}

void TapPlate::followInputPosition() {
    PointerDrag::followInputPosition(object());
}

Routine TapPlate::MoveDishToCustomer(Vec3 customerAt) {
    releaseCap();
    const Flight flight{.seconds = rules_.flightSeconds,
                        .goneAfter = rules_.flightSeconds + rules_.lingerSeconds};
    co_await flyToCustomer(customerAt, flight);

    TutorialGate& tutorial = tutorialOf(restaurant());
    if (rules_.serveStep && tutorial.isShowing(*rules_.serveStep)) {
        tutorial.ShowThisTutorial(*rules_.serveStep + 1);
    }
}

Routine TapPlate::MoveToTrash() {
    releaseCap();
    SharedPreferences::TrashedDishes.add(1);
    const Flight flight{.seconds = kBinFlightSeconds};
    co_await flyToBin(flight);
}

bool TapPlate::holdsFinishedDish() const {
    return rules_.servesCookies ? dishHas(kCookieCode) : finishedCourse() != nullptr;
}

void TapPlate::releaseCap() const {
    if (rules_.servesCookies) {
        MainGameController::capOf(kMainDishBaseId).release();
        MainGameController::capOf(kCookieId).release();
    } else if (const MenuCourse* course = finishedCourse()) {
        MainGameController::capOf(course->baseId).release();
    }
}

void TapPlate::onDishChanged() {
    if (plateMesh) {
        plateMesh->setEnabled(rules_.mesh != (dish() ? WhileEmpty : WhileFilled));
    }
}

} // namespace zestivo
