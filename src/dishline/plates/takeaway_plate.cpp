#include "dishline/plates/takeaway_plate.h"

#include "data/restaurants.h"
#include "dishline/bins/trash_bin.h"
#include "dishline/lessons.h"
#include "dishline/menu_course.h"
#include "engine/core/log.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

constexpr float kBinReach = 1;
constexpr const char* kDressingMark = "D";

} // namespace

PlateTapHandler_3::PlateTapHandler_3() : DishHolder(kPizzaRestaurant) {}

void PlateTapHandler_3::placeServingPlate() {
    if (!dish()) {
        return;
    }
    const Handle<TrashBin> bin = TrashBin::find();
    const bool isAtBin = bin && distance(bin->object().position(), object().position()) <= kBinReach;
    if (isAtBin && !tutorialProtectsFood(restaurant())) {
        if (finishedCourse() && dishHas(kDressingMark)) {
            bin->swallow();
            logInfo("Product thrown in bin.");
            leave();
        }
        return;
    }
    const Handle<CustomerController> customer = leastPatientCustomer(dishCode());
    if (customer && handTo(*customer)) {
        leave();
    }
}

void PlateTapHandler_3::leave() {
    if (const MenuCourse* course = finishedCourse()) {
        MainGameController::capOf(course->baseId).release();
    }
    clearDish();
    object().setActive(false);
}

} // namespace zestivo
