/*
 * Picks the single next gesture for the kitchen as the view shows it. A plan for each course is
 * built afresh, then the wants are offered to the plans and to the drink and side order helpers,
 * and upkeep and coins follow. All of them write into one Chores, where the first of equally
 * urgent gestures wins, so the order of the calls here settles ties: work for a longer waiting
 * customer beats the same kind of work for a later one.
 */
#include "playtest/player/cook.h"

#include <algorithm>

#include "extras/side_orders/dragged_side_order.h"
#include "extras/side_orders/side_order_cooker.h"
#include "level/customers/orders.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "playtest/player/course_plan.h"

namespace zestivo {
namespace {

using enum Urgency;

void serveDrink(const KitchenView& kitchen, Chores& chores) {
    const std::vector<Handle<Object>> cups = kitchen.readyDrinks();
    if (!cups.empty() && longestWaitingCustomer(kDrinkCode)) {
        chores.tap(Serve, *cups.front());
    }
}

void serveSideOrder(const KitchenView& kitchen, const Want& want, Chores& chores) {
    for (const Handle<SideOrder>& side : kitchen.cookedSideOrders()) {
        if (!side->isSideOrderReadyToServe()) {
            continue;
        }
        // A dragged side order must end at a customer, so it goes to the one behind this want. A
        // tap names no customer, so it is enough that somebody waits for a side order.
        if (side->object().get<DraggedSideOrder>()) {
            chores.add(Serve, {side->object(), Gesture::Kind::Drag, want.customer->object()});
        } else if (longestWaitingCustomer(kSideOrderCode)) {
            chores.tap(Serve, side->object());
        }
    }
}

void cookSideOrders(const KitchenView& kitchen, const Skill& skill, Chores& chores) {
    if (!kitchen.sideCooker || !kitchen.sideCooker->object().isActive()) {
        return;
    }
    const auto ordered = std::ranges::count(kitchen.wants(), kSideOrderCode, &Want::code);
    const std::vector<Handle<SideOrder>> cooked = kitchen.cookedSideOrders();
    if (std::ranges::any_of(cooked, [](const Handle<SideOrder>& side) { return side->awaitsTopping(); })) {
        chores.tap(ordered > 0 ? Finish : Prepare, *kitchen.sideTopping);
    }
    const LiveItemCap& cap = MainGameController::sideOrderCap();
    // With two ordered and a CurrentCount of 1, 2 > 1 makes this an ordered start. At a count of 2
    // the same tap is a spare, made just for a skill that stocks them.
    if (cap.CanCreate && ordered > cap.CurrentCount) {
        chores.tap(StartOrdered, kitchen.sideCooker->object());
    } else if (cap.CanCreate && skill.stocksSideOrders) {
        chores.tap(StartSpare, kitchen.sideCooker->object());
    }
}

void collectCoins(Chores& chores) {
    for (const Handle<Object>& pile : MainGameController::Instance->CollectableCoins) {
        if (pile && pile->isActive()) {
            chores.tap(CollectCoins, *pile);
        }
    }
}

} // namespace

std::optional<Gesture> nextGesture(const KitchenView& kitchen, const Skill& skill) {
    std::vector<CoursePlan> plans;
    int spareDishes = 0;
    for (const CourseStations& course : kitchen.courses) {
        spareDishes += plans.emplace_back(kitchen, course).spareDishes();
    }

    Chores chores;
    // The plans find their plate by the address of the want, so this loop has to run over the
    // view's own list by reference; a copied want would match no plate.
    for (const Want& want : kitchen.wants()) {
        if (want.code == kDrinkCode) {
            serveDrink(kitchen, chores);
        } else if (want.code == kSideOrderCode) {
            serveSideOrder(kitchen, want, chores);
        }
        for (const CoursePlan& plan : plans) {
            plan.workOn(want, chores);
        }
    }
    for (const CoursePlan& plan : plans) {
        // The allowance is shared by the courses. With skill.spareDishes at 2 and one spare in
        // each of two courses, 2 < 2 fails and neither starts another.
        plan.keepCooking(spareDishes < skill.spareDishes, chores);
    }
    cookSideOrders(kitchen, skill, chores);
    collectCoins(chores);
    return chores.mostPressing();
}

} // namespace zestivo
