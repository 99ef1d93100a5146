// A customer's order, and what happens when something is handed over or carried near.

#include "common/tags.h"
#include "data/game_data.h"
#include "data/product_manager.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/display/renderers.h"
#include "engine/scene/search.h"
#include "level/customers/customer_animation.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_sounds_manager.h"
#include "level/customers/order_bubble.h"
#include "level/customers/orders.h"
#include "level/customers/patience_bar.h"
#include "level/hud/text_mesh_controller.h"
#include "level/hud/top_bar.h"
#include "level/main_game_controller.h"
#include "level/popups/out_of_customers.h"
#include "level/serving/pointer_drag.h"
#include "level/set_active.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

/// For each item that does not complete the order.
constexpr float kPatienceBonus = 5;
// A share of the bar, whereas the bonus above is in points of patience.
constexpr float kBarBonus = 0.17f;
constexpr float kTickSeconds = 0.8f;

constexpr float kPlateReach = 1.75f;
constexpr float kCupReach = 1;
constexpr float kSideOrderReach = 1;
constexpr float kTreatReach = 2;
constexpr Color kWithinReachTint = Color::grey(0.5f);

/// Empty for the drink and the side order, which are not served on plates.
std::vector<int> ingredientsOfDish(int restaurant, std::string_view code) {
    // The empty list still takes up an entry, which keeps the ingredient lists in step with the
    // order codes.
    if (code == kDrinkCode || code == kSideOrderCode) {
        return {};
    }
    // The ingredients are known only to the product's template, so a sample is made just to read
    // them.
    const Handle<Object> sample = loadTemplate(productPath(restaurant, code)).create();
    // Copied, because the list belongs to the sample that is destroyed next.
    std::vector<int> ids = sample->get<ProductManager>()->ingredientsIDs;
    sample->destroyNow();
    return ids;
}

} // namespace

void CustomerController::SetCustomerOrder() {
    // Bought customers have a list of their own, which is why their numbers can start from 0
    // again. A customerID beyond the end of the list makes at() throw.
    const OrderList& orders = OutOfCustomers::canUseExtraCustomersOrder
                                  ? GameData::extraOrdersOf(restaurant_)
                                  : GameData::ordersOf(restaurant_, prefs::SelectedLevelOrg.get());
    setOrder(orders.at(customerID));
}

// Fills two lists that run side by side: "2M,1D" gives three codes and three ingredient lists, and
// entry i of one describes entry i of the other.
void CustomerController::setOrder(std::string_view order) {
    customerOrder = parseOrder(order);
    productIngredientsIDs_.clear();
    for (const std::string& code : customerOrder) {
        productIngredientsIDs_.push_back(ingredientsOfDish(restaurant_, code));
    }
    if (requestBubble) {
        requestBubble->DisplayCustomerOrder(restaurant_, customerOrder);
    }
}

bool CustomerController::receiveOrder(std::vector<int>& ingredientIds) {
    if (!isOnSeat) {
        return false;
    }
    // Lists are compared item by item, so the order of ids matters: {3, 1, 2} becomes {1, 2, 3} to
    // match a product listed that way. The products' own lists are not sorted here and must
    // already be ascending.
    std::ranges::sort(ingredientIds);
    const auto match = std::ranges::find(productIngredientsIDs_, ingredientIds);
    // An empty plate would otherwise match the empty list of a drink or a side order.
    wasMainOrderCorrect = !ingredientIds.empty() && match != productIngredientsIDs_.end();
    wasMainOrderInCorrect = !wasMainOrderCorrect;
    if (wasMainOrderInCorrect) {
        logError("Incorrect order recieved");
        return false;
    }
    logError("Correct order recieved");
    showDelight();
    accept(match - productIngredientsIDs_.begin(), ingredientIds);
    // Only now, because accept() still needs the ids to work out the price.
    ingredientIds.clear();
    logError(">>>DISH SOLD<<<");
    prefs::totalDishesSold.add(1);
    return true;
}

bool CustomerController::receiveSideOrder() {
    if (!isOnSeat) {
        return false;
    }
    // The code finds the entry in the order, and the id is used for the price.
    wasSideOrderCorrect = acceptByCode(kSideOrderCode, kSideOrderId);
    wasSideOrderInCorrect = !wasSideOrderCorrect;
    return wasSideOrderCorrect;
}

bool CustomerController::receiveDrinkOrder() {
    if (!isOnSeat) {
        return false;
    }
    wasDrinkOrderCorrect = acceptByCode(kDrinkCode, kDrinkId);
    wasDrinkOrderInCorrect = !wasDrinkOrderCorrect;
    if (wasDrinkOrderCorrect) {
        logError("Customer Drink Order Found!");
        showDelight();
        logError("***DrinkSold***");
        prefs::drinksold.set(true);
        prefs::totalDrinksSold.add(1);
    }
    return wasDrinkOrderCorrect;
}

void CustomerController::receiveSideRequest(int sideReqID) {
    // Ids count from 1 and customerSideReq from 0, so a customer with 2 is satisfied by id 3. A
    // wrong one makes the customer leave at once.
    if (sideReqID == customerSideReq + 1) {
        customerSideReq = kNoSideRequest;
    } else {
        leave();
    }
}

bool CustomerController::acceptByCode(std::string_view orderCode, int ingredientId) {
    // Finds the first matching unit, so a customer who wants two drinks needs two hand-overs.
    const auto entry = std::ranges::find(customerOrder, orderCode);
    if (entry == customerOrder.end()) {
        return false;
    }
    accept(entry - customerOrder.begin(), {ingredientId});
    return true;
}

// The common path for each accepted item. The entry is removed and counted before the money is
// settled, because settling can send the customer away, and leave() relies on both.
void CustomerController::accept(std::ptrdiff_t entry, const std::vector<int>& ingredientIds) {
    customerOrder.erase(customerOrder.begin() + entry);
    // customerOrder is public and can be filled without setOrder(), in which case there may be no
    // ingredient list to remove.
    if (entry < std::ssize(productIngredientsIDs_)) {
        productIngredientsIDs_.erase(productIngredientsIDs_.begin() + entry);
    }
    // CheckCustomerCoins() reads this to tell whether the customer has paid.
    ++totalProductsReceived_;
    prefs::SoldDishes.add(1);
    TopBar::FillDishesBar();
    if (requestBubble) {
        requestBubble->DisplayCustomerOrder(restaurant_, customerOrder);
    }
    if (voice_) {
        voice_->PlayOrderRecieveSound();
    }
    // A tick still running from the item before would hide the new one too early.
    tick_.stop();
    tick_ = start(showTick());
    settleCurrentItemCost(priceOfDish(restaurant_, ingredientIds));
}

void CustomerController::settleCurrentItemCost(int cost) {
    // The wait is measured from the customer's creation, so the walk to the seat counts too.
    const int tip = tipAfterWaiting(static_cast<float>(runSeconds() - creationTime));
    // Price and tip are kept apart here and added up for the total: a dish at 20 with a tip of 3
    // adds 20, 3 and 23.
    MainGameController::moneyMade += cost;
    MainGameController::tipEarned += tip;
    MainGameController::totalMoneyMade += cost + tip;
    TopBar::FillCoinsBar(cost + tip);
    if (moneyText) {
        showPayment(moneyText, object().position(), cost + tip);
    }

    // The last item ends the visit, so it brings no patience bonus.
    if (customerOrder.empty()) {
        leave();
        prefs::totalCustomersServed.add(1);
        return;
    }
    currentCustomerPatience += kPatienceBonus;
    if (patienceBar) {
        patienceBar->change(kBarBonus);
    }
}

void CustomerController::showDelight() {
    if (animation_) {
        animation_->StartCollectOrderAnimation();
    }
}

Routine CustomerController::showTick() {
    // After the last item the bubble has nothing left to show, so the tick takes its middle.
    if (correctOrder && requestBubble && customerOrder.empty()) {
        requestBubble->putInMiddle(*correctOrder);
    }
    // Switching it off first makes it start afresh if it was still showing.
    setActiveIfAny(correctOrder, false);
    setActiveIfAny(correctOrder, true);
    co_await waitSeconds(kTickSeconds);
    setActiveIfAny(correctOrder, false);
}

// Works out afresh in each frame what is within reach, so flags and tint clear by themselves when
// an item is taken away or the customer gets up.
void CustomerController::onLateFrame() {
    // Side orders wear their tag all the time, and the others only while they are carried.
    const Handle<Object> carried = PointerDrag::carried();
    isCloseEnoughToSideOrderDelivery =
        carried && carried->tag() == tags::kSideOrder && isWithinReach(carried, kSideOrderReach);
    isCloseEnoughToDelivery = isWithinReach(findTagged(tags::kCarriedPlate), kPlateReach);
    isCloseEnoughToDrinkDelivery = isWithinReach(findTagged(tags::kCarriedDrink), kCupReach);
    isCloseEnoughToCandy = isWithinReach(findTagged(tags::kCarriedCandy), kTreatReach);
    isCloseEnoughToSideRequest = customerSideReq != kNoSideRequest &&
                                 isWithinReach(findTagged(tags::kCarriedSideRequest), kTreatReach);

    if (figure) {
        const bool isAnyClose = isCloseEnoughToDelivery || isCloseEnoughToSideOrderDelivery ||
                                isCloseEnoughToDrinkDelivery || isCloseEnoughToCandy ||
                                isCloseEnoughToSideRequest;
        figure->color = isAnyClose ? kWithinReachTint : Color{};
    }
}

bool CustomerController::isWithinReach(Handle<Object> carried, float reach) const {
    if (!carried || !isOnSeat) {
        return false;
    }
    // Either the customer or the bubble will do, so an item can be dropped on the picture of the
    // order as well.
    return distanceInPicture(*carried, object()) < reach ||
           (requestBubble && distanceInPicture(*carried, requestBubble->object()) < reach);
}

} // namespace zestivo
