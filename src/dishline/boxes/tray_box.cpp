/*
 * A tap is handled in one of two ways, by givesBases(). A base mostly follows IngredientBox's own
 * rules, while a topping goes onto a tray that already holds a dish and finishes it. step() makes
 * the same split for the tutorial, so the step that is checked is also the one that is completed.
 */
#include "dishline/boxes/tray_box.h"

#include "common/tutorial_gate.h"
#include "data/restaurants.h"
#include "dishline/lessons.h"
#include "dishline/menu_course.h"
#include "dishline/plates/dish_holder.h"

namespace zestivo {

TrayBox::TrayBox() : IngredientBox(kPizzaRestaurant) {}

bool TrayBox::isCapOpen() const {
    // The bases limit the toppings well enough.
    return !givesBases() || IngredientBox::isCapOpen();
}

const PizzaStep& TrayBox::step() const {
    return givesBases() ? kLayBaseStep : kAddToppingStep;
}

bool TrayBox::tutorialAllowsTap() const {
    return step().isAllowed(&courseOf(factoryID) == &kEntreeCourse);
}

void TrayBox::advanceTutorial() const {
    step().complete();
}

bool TrayBox::hasRoom(const Object& placement) const {
    if (givesBases()) {
        return IngredientBox::hasRoom(placement);
    }
    const DishHolder& tray = *placement.get<DishHolder>();
    return placement.isActive() && tray.dish() && !tray.isDishPreperationComplete;
}

void TrayBox::fill(Object& placement) {
    if (givesBases()) {
        IngredientBox::fill(placement);
        return;
    }
    DishHolder& tray = *placement.get<DishHolder>();
    tray.deliveryItemsContent.push_back(factoryID);
    tray.replaceDish(ingredient).setName(courseOf(factoryID).code);
    // This closes the tray to a second topping, since hasRoom() refuses a tray whose dish is
    // complete.
    tray.isDishPreperationComplete = true;
    if (factoryID == kCookedMainItemId && isPizzaDressingLessonDue()) {
        tutorialOf(kPizzaRestaurant).IsCustomerOnSeat();
    }
}

} // namespace zestivo
