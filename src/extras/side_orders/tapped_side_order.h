/*
 * Declares the side order that is served by a tap instead of a drag. The base class cooks it and
 * decides when it is ready, onTap picks the customer, and the routine sees it out of the kitchen.
 */
#pragma once

#include "common/family.h"
#include "extras/side_orders/side_order.h"

namespace zestivo {

class CustomerController;
struct TappedSideOrderRules;

/// A side order that a tap flies to the customer who has waited longest for one.
class TappedSideOrder : public SideOrder {
public:
    // The restaurant needs a row in the rules table, which has 0 to 8 and none for kNoRestaurant.
    explicit TappedSideOrder(int restaurant);

private:
    void onTap() override;
    Routine MoveSideOrderToCustomer(Handle<CustomerController> customer);

    const TappedSideOrderRules& rules_;
};

using SideOrderTapHandler_0 = Member<TappedSideOrder, 0>;
using SideOrderTapHandler_1 = Member<TappedSideOrder, 1>;
using SideOrderTapHandler_2 = Member<TappedSideOrder, 2>;
using SideOrderTapHandler_3 = Member<TappedSideOrder, 3>;
using SideOrderTapHandler_4 = Member<TappedSideOrder, 4>;
using SideOrderTapHandler_5 = Member<TappedSideOrder, 5>;
using SideOrderTapHandler_6 = Member<TappedSideOrder, 6>;
using SideOrderTapHandler_7 = Member<TappedSideOrder, 7>;
using SideOrderTapHandler_8 = Member<TappedSideOrder, 8>;

} // namespace zestivo
