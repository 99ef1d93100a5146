/*
 * Settles a tap on the plate by looking at the bin first and the customers second; the plate
 * leaves only if one of them takes the dish.
 */
#include "dishline/plates/takeaway_plate.h"

#include "data/restaurants.h"
#include "dishline/bins/trash_bin.h"
#include "dishline/lessons.h"
#include "engine/core/log.h"
#include "level/serving/customer_choice.h"

namespace zestivo {

PlateTapHandler_3::PlateTapHandler_3() : DishHolder(kPizzaRestaurant) {}

void PlateTapHandler_3::placeServingPlate() {
    if (!dish()) {
        return;
    }
    if (isBesideBin() && !tutorialProtectsFood(restaurant())) {
        if (holdsDressedDish()) {
            TrashBin::find()->swallow();
            logInfo("Product thrown in bin.");
            leaveWithDish();
        }
        // Beside the bin, an undressed dish stays put and is not offered to a customer either.
        return;
    }
    const Handle<CustomerController> customer = leastPatientCustomer(dishCode());
    if (customer && handTo(*customer)) {
        leaveWithDish();
    }
}

} // namespace zestivo
