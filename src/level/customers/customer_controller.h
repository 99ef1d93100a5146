#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/system/assets.h"

namespace zestivo {

class CustomerAnimation;
class CustomerSoundsManager;
class OrderBubble;
class PatienceBar;
class Renderer;

/// One customer, who walks in, orders, waits, pays for what is served and walks out. Its looks, voice, bubble
/// and bar are other components, any of which it can do without.
class CustomerController final : public Component {
public:
    static constexpr float kImpatientShare = 0.4f;
    static constexpr int kNoSideRequest = -1;

    /// A customer has opened the lost-customer offer, which has not been answered yet.
    static inline RunLocal<bool> canShowLeavingMsg;

    // Set by the template

    /// Greyed while something is carried within reach.
    Handle<Renderer> figure;
    Handle<OrderBubble> requestBubble;
    Handle<PatienceBar> patienceBar;
    /// The tick that shows after an accepted item.
    Handle<Object> correctOrder;
    /// Carries a TextMeshController, and floats up with each payment.
    Template moneyText;
    /// Darkens the room around a customer who opens the lost-customer offer.
    Handle<Object> BlackImg;
    Sound AriveOnseat;
    /// More patience in the pizza restaurant, where cooking takes longer.
    float extraTime = 8;

    // Set by the level, before SetCustomerOrder()

    int mySeat = 0;
    Vec3 destination{0};
    /// Counts the level's customers from 0, and the bought ones from 0 again.
    int customerID = 0;

    // For others to read

    /// An order code for each unit that has not been served yet.
    std::vector<std::string> customerOrder;
    /// Game time.
    double creationTime = 0;
    float customerPatience = 0;
    float currentCustomerPatience = 0;
    /// From sitting down until getting up; only then is anything accepted.
    bool isOnSeat = false;
    bool isLeaving = false;

    // What is being carried within reach of the seated customer, as of the end of the last frame

    bool isCloseEnoughToDelivery = false;
    bool isCloseEnoughToSideOrderDelivery = false;
    bool isCloseEnoughToDrinkDelivery = false;
    bool isCloseEnoughToCandy = false;
    bool isCloseEnoughToSideRequest = false;

    // The verdict on the latest hand-over of each kind. It replaces the one before, cleared or not.

    bool wasMainOrderCorrect = false;
    bool wasMainOrderInCorrect = false;
    bool wasSideOrderCorrect = false;
    bool wasSideOrderInCorrect = false;
    bool wasDrinkOrderCorrect = false;
    bool wasDrinkOrderInCorrect = false;

    /// The side request that this customer asks for, less 1.
    int customerSideReq = kNoSideRequest;

    /// 1 when the patience is full, and 0 when it has run out.
    float patienceShare() const { return currentCustomerPatience / customerPatience; }
    bool isImpatient() const { return patienceShare() <= kImpatientShare; }

    bool wants(std::string_view orderCode) const {
        return !isLeaving && std::ranges::find(customerOrder, orderCode) != customerOrder.end();
    }

    /// Takes the order that the level's table has for customerID.
    void SetCustomerOrder();
    /// Takes an order string such as "2M,1D".
    void setOrder(std::string_view order);

    // Each of these three says whether the item was accepted, in which case it has been paid and counted.
    // A customer who is not seated accepts nothing and gives no verdict.

    /// Sorts the ids, and empties them if the dish is accepted.
    bool receiveOrder(std::vector<int>& ingredientIds);
    bool receiveSideOrder();
    bool receiveDrinkOrder();

    void receiveCandy();
    void receiveSideRequest(int sideReqID);
    /// Gets up and walks out; a second call does nothing.
    void leave();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onLateFrame() override;

    // Coming, waiting and going
    Routine goToSeat();
    void sitDown();
    Routine waitForOrder();
    void setFullPatience(float patience);
    void losePatience(float points);
    void refillPatience();
    void giveUp();
    Routine showLeavingMessage();
    void giveLike();
    void CheckCustomerCoins() const;
    Routine walkOut();

    // Being served
    bool acceptByCode(std::string_view orderCode, int ingredientId);
    void accept(std::ptrdiff_t entry, const std::vector<int>& ingredientIds);
    void settleCurrentItemCost(int cost);
    void showDelight();
    Routine showTick();
    bool isWithinReach(Handle<Object> carried, float reach) const;

    /// What each entry of customerOrder is made of.
    std::vector<std::vector<int>> productIngredientsIDs_;
    Handle<CustomerAnimation> animation_;
    Handle<CustomerSoundsManager> voice_;
    RoutineHandle tick_;
    int restaurant_ = 0;
    int totalProductsReceived_ = 0;
    float patienceForLikes_ = 0;
    float startingHeight_ = 0;
};

} // namespace zestivo
