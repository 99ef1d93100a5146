#pragma once

#include "common/family.h"
#include "extras/side_orders/side_order.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

struct DraggedSideOrderRules;

/// A side order that the player carries to a customer. Dropped anywhere else, it goes back to its spot.
class DraggedSideOrder : public SideOrder {
public:
    explicit DraggedSideOrder(int restaurant);

    /// Played as the player takes it in hand, if set.
    Sound pickUpSfx;

    bool isSideOrderDragged() const { return drag_.isDragging(); }

private:
    void onFrame() override;
    void checkCorrectOrderPlacement();

    const DraggedSideOrderRules& rules_;
    PointerDrag drag_;
    Vec3 initialPosition_{0};
};

using SideOrderCookHandler = Member<DraggedSideOrder, kNoRestaurant>;
using SideOrderCookHandler_0 = Member<DraggedSideOrder, 0>;
using SideOrderCookHandler_1 = Member<DraggedSideOrder, 1>;
using SideOrderCookHandler_2 = Member<DraggedSideOrder, 2>;
using SideOrderCookHandler_3 = Member<DraggedSideOrder, 3>;
using SideOrderCookHandler_4 = Member<DraggedSideOrder, 4>;
using SideOrderCookHandler_5 = Member<DraggedSideOrder, 5>;
using SideOrderCookHandler_6 = Member<DraggedSideOrder, 6>;

} // namespace zestivo
