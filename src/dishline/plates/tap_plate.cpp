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
    /// Each tap on a dish is heard, whatever comes of it, and a tap on the bare plate is silent. Otherwise
    /// the tap sound goes with a serve or a throw, and a refusal is heard as one.
    bool soundsEveryTap = false;
    /// A second quick tap that a lesson keeps from throwing the dish away makes no sound.
    bool keepsDishQuietly = false;
    /// The bin is heard as the dish sets off towards it, rather than as it lands.
    bool binSoundsAtSettingOff = false;
};

namespace {

using enum TapPlateRules::Shown;

constexpr TapPlateRules kTapPlates[] = {
    {.restaurant = 0},
    {.restaurant = 2},
    {.restaurant = 4, .mesh = WhileEmpty, .keepsDishQuietly = true},
    {.restaurant = 5,
     .mesh = WhileEmpty,
     .flightSeconds = 0.6f,
     .lingerSeconds = 0.1f,
     .servesCookies = true,
     .serveStep = 6,
     .soundsEveryTap = true,
     .binSoundsAtSettingOff = true},
    {.restaurant = 6, .keepsDishQuietly = true},
    {.restaurant = 7, .keepsDishQuietly = true},
    {.restaurant = 8, .mesh = WhileFilled, .keepsDishQuietly = true},
};

constexpr float kBinFlightSeconds = 0.3f;

} // namespace

TapPlate::TapPlate(int restaurant) : DishHolder(restaurant), rules_(rowOf(kTapPlates, restaurant)) {}

void TapPlate::onTap() {
    if (rules_.soundsEveryTap && dish()) {
        playSound(tapSfx);
    }
    if (delivered) {
        return;
    }
    placeServingPlate();
}

void TapPlate::placeServingPlate() {
    if (!dish()) {
        logInfo("No customer or plate is empty");
        refuse(object(), rules_.soundsEveryTap);
        return;
    }
    const Handle<CustomerController> customer = longestWaitingCustomer(dishCode());
    if (customer && handTo(*customer)) {
        dishTaps_.reset();
        soundDelivery();
        start(MoveDishToCustomer(customer->object().position()));
        return;
    }
    logInfo("Not delivered to customer");
    const bool isUnwanted = !customer && !presentCustomers().empty();
    const bool isDoubleTap = isUnwanted && dishTaps_.tap();
    const bool isKeptByLesson = tutorialProtectsFood(restaurant());
    if (isDoubleTap && holdsFinishedDish() && !isKeptByLesson) {
        soundDelivery();
        start(MoveToTrash());
    } else {
        refuse(*dish(), rules_.soundsEveryTap || (isDoubleTap && isKeptByLesson && rules_.keepsDishQuietly));
    }
}

void TapPlate::refuse(Object& what, bool isQuiet) {
    if (isQuiet) {
        shakeSilently(what);
    } else {
        shake(what);
    }
}

void TapPlate::soundDelivery() {
    if (!rules_.soundsEveryTap) {
        playSound(tapSfx);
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
    co_await flyToBin(flight, rules_.binSoundsAtSettingOff ? BinSound::AtSettingOff : BinSound::AtLanding);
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
