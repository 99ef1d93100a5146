/*
 * Finds the stations once, then tells their state with a player's delay. The constructor walks the
 * scene and sorts stations into courses; look must run before each decision, as it rebuilds the
 * wants and notes in since_ when something became worth noticing. Seated customers, cooked food
 * and full cups count after noticeSeconds_, while burnt food and empty places show at once. Before
 * the first look there are no wants, and cooked food still reads as cooking.
 */
#include "playtest/player/kitchen_view.h"

#include "data/restaurants.h"
#include "dishline/boxes/ingredient_box.h"
#include "dishline/cook_timers/cook_timer.h"
#include "dishline/cookware/cookware.h"
#include "dishline/item_to_plate/pizza_tray.h"
#include "dishline/menu_course.h"
#include "engine/scene/scenes.h"
#include "extras/dressings/dressing.h"
#include "extras/dressings/dressing_bottle.h"
#include "extras/drinks/drink_tap.h"
#include "extras/drinks/table_cup.h"
#include "extras/side_orders/side_order_cooker.h"
#include "extras/side_orders/side_order_topping.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

constexpr int kMostDressings = 4;

Handle<CookTimer> foodIn(const Cookware& pan) {
    const Handle<Object> item = pan.object().child(0);
    return item ? item->get<CookTimer>() : nullptr;
}

// A cup comes with one of two components. The second is used untested, which holds because
// findStations collects no object that lacks both.
bool canBeServed(const Object& cup) {
    if (const Handle<DrinkTap> underTap = cup.get<DrinkTap>()) {
        return cup.isActive() && underTap->canBeServed();
    }
    return cup.get<DrinkOrderHandler_5>()->canBeServed();
}

} // namespace

unsigned dressingsOf(std::string_view code) {
    unsigned dressings = 0;
    // The scan starts behind the course letter and reads pairs: in "MD2D3" it finds D2 at 1 and D3
    // at 3, which gives 0b110. Numbers outside 1 to kMostDressings are passed over. Adding to at,
    // rather than subtracting from the size, keeps an empty code from wrapping around.
    for (std::size_t at = 1; at + 1 < code.size(); ++at) {
        if (const int number = code[at + 1] - '0';
            code[at] == 'D' && number >= 1 && number <= kMostDressings) {
            dressings |= 1u << (number - 1);
        }
    }
    return dressings;
}

KitchenView::KitchenView(double noticeSeconds) : noticeSeconds_(noticeSeconds) {
    if (MainGameController::Instance->selectedRes == kBreakfastRestaurant) {
        courses.resize(1);
        courses.front().letter = *kCookieCode;
    } else {
        courses.resize(2);
        courses.front().letter = *kMainCourse.code;
        courses.back().letter = *kEntreeCourse.code;
    }
    findStations(sceneRoot());
}

void KitchenView::findStations(Object& object) {
    const auto course = [this](bool isEntree) -> CourseStations& {
        // With a single course, back and front are the same entry, so both answers are valid.
        return isEntree ? courses.back() : courses.front();
    };
    if (const Handle<IngredientBox> box = object.get<IngredientBox>()) {
        const MenuCourse& menu = courseOf(box->factoryID);
        CourseStations& stations = course(&menu == &kEntreeCourse);
        (box->factoryID == menu.baseId ? stations.baseBox : stations.itemBox) = box;
        for (const Handle<Object>& slot : box->ingredientsPlacement) {
            // Pans are reached through the slots of a box. If no slot is cookware, pans stays
            // empty, and CoursePlan takes that to mean that the course is baked on trays.
            if (const Handle<Cookware> pan = slot->get<Cookware>()) {
                stations.pans.push_back(pan);
            }
        }
    } else if (const Handle<DishHolder> plate = object.get<DishHolder>()) {
        course(object.tag() == tags::kEntreePlate).plates.push_back(plate);
    } else if (const Handle<DressingBottle> bottle = object.get<DressingBottle>()) {
        // Bottles keep the order of the walk, and their index later serves as the dressing's bit,
        // so the scene has to hold them from D1 upwards.
        course(bottle->dressingID == kEntreeDressingNumber).bottles.push_back(bottle);
    } else if (object.get<DrinkTap>() || object.get<DrinkOrderHandler_5>()) {
        cups_.push_back(object);
    } else if (object.get<SideOrderCooker>()) {
        sideCooker = object.get<SideOrderCooker>();
    } else if (object.get<SideOrderToppingHandler_8>()) {
        sideTopping = object;
    } else if (MainGameController::Instance->canvas.get() != &object) {
        // The walk goes no deeper once it has found a station, and it leaves out the level's
        // canvas. Inactive stations are kept, and users of the lists test for them.
        for (const Handle<Object>& child : object.children()) {
            findStations(*child);
        }
    }
}

void KitchenView::look() {
    wants_.clear();
    for (const Handle<CustomerController>& customer : presentCustomers()) {
        // Following comes before the question whether it was noticed, so with a delay of 0 a
        // customer's order counts in the same look.
        follow(*customer, customer->isOnSeat);
        if (hasNoticed(*customer)) {
            for (const std::string& code : customer->customerOrder) {
                wants_.push_back({code, customer});
            }
        }
    }
    for (const CourseStations& course : courses) {
        for (const Handle<Cookware>& pan : course.pans) {
            const Handle<CookTimer> food = foodIn(*pan);
            // The time is kept for the pan, not for the food. A look at the pan without cooked
            // food ends it, so the next item gets its full delay.
            follow(*pan, food && food->isDishCooked);
        }
        for (const Handle<DishHolder>& plate : course.plates) {
            follow(*plate, plate->isMealCooked);
        }
    }
    for (const Handle<Object>& cup : cups_) {
        follow(*cup, canBeServed(*cup));
    }
    if (sideCooker) {
        for (const Handle<SideOrderSpot>& spot : sideCooker->sideOrderPlacements) {
            follow(*spot, spot->sideOrder && spot->sideOrder->isSideOrderCooked());
        }
    }
}

PlateStage KitchenView::stageOf(const DishHolder& plate) const {
    if (!plate.dish()) {
        return PlateStage::Empty;
    }
    if (plate.delivered) {
        return PlateStage::Leaving;
    }
    const auto* tray = dynamic_cast<const PizzaTray*>(&plate);
    if (!tray) {
        // On a plain plate, the dish is finished once it has a course's own code; anything less is
        // half made.
        const bool isFinished = plate.dishHas(kMainCourse.code) || plate.dishHas(kEntreeCourse.code) ||
                                plate.dishHas(kCookieCode);
        return isFinished ? PlateStage::Ready : PlateStage::HalfMade;
    }
    if (tray->isMealReady) {
        return PlateStage::Ready;
    }
    if (tray->isMealOutOfOven) {
        // Out of the oven and not yet ready, a tray is raw when its preparation is complete and
        // half made before that.
        return tray->isDishPreperationComplete ? PlateStage::Raw : PlateStage::HalfMade;
    }
    if (tray->object().get<CookTimer>()->isDishBurned) {
        return PlateStage::Burnt;
    }
    // A pizza that is done reads as baking until the player has noticed it. Burning is tested
    // above and needs no delay.
    return hasNoticed(plate) ? PlateStage::Baked : PlateStage::Baking;
}

PanStage KitchenView::stageOf(const Cookware& pan) const {
    const Handle<CookTimer> food = foodIn(pan);
    if (!food) {
        return PanStage::Empty;
    }
    if (food->isDishBurned) {
        return PanStage::Burnt;
    }
    return hasNoticed(pan) ? PanStage::Cooked : PanStage::Cooking;
}

std::vector<Handle<Object>> KitchenView::readyDrinks() const {
    std::vector<Handle<Object>> ready = cups_;
    std::erase_if(ready, [this](const Handle<Object>& cup) { return !hasNoticed(*cup); });
    return ready;
}

std::vector<Handle<SideOrder>> KitchenView::cookedSideOrders() const {
    std::vector<Handle<SideOrder>> cooked;
    if (sideCooker) {
        for (const Handle<SideOrderSpot>& spot : sideCooker->sideOrderPlacements) {
            // The mark dates from the last look, and sideOrder is taken without a test. Look again
            // after the kitchen has changed, before calling this.
            if (hasNoticed(*spot)) {
                cooked.push_back(spot->sideOrder);
            }
        }
    }
    return cooked;
}

void KitchenView::follow(const Tracked& thing, bool isWorthNoticing) {
    if (isWorthNoticing) {
        // An entry that exists keeps its time. Overwriting it would restart the delay with each
        // look, and nothing would be noticed if looks came faster than the delay.
        since_.try_emplace(thing.serial(), runSeconds());
    } else {
        since_.erase(thing.serial());
    }
}

bool KitchenView::hasNoticed(const Tracked& thing) const {
    const auto found = since_.find(thing.serial());
    // With a delay of 0.5, something first seen at 10.0 is unnoticed at 10.4 and noticed from 10.5
    // on.
    return found != since_.end() && runSeconds() - found->second >= noticeSeconds_;
}

} // namespace zestivo
