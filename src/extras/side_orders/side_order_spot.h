#pragma once

#include "common/family.h"
#include "engine/system/audio.h"
#include "extras/side_orders/side_order.h"

namespace zestivo {

struct SideOrderSpotRules;

/// A place beside the cooker for one side order, its only child. It sizzles while that is cooking.
class SideOrderSpot : public Component {
public:
    explicit SideOrderSpot(int restaurant);

    Handle<AudioSource> cookingSfx;
    /// Set by the cooker; empties by itself when the side order has been served.
    Handle<SideOrder> sideOrder;

    bool isSideOrderSpotEmpty() const { return !sideOrder; }

private:
    void onFrame() override;

    const SideOrderSpotRules& rules_;
};

using SideOrderPlacementHandler = Member<SideOrderSpot, kNoRestaurant>;
using SideOrderPlacementHandler_0 = Member<SideOrderSpot, 0>;
using SideOrderPlacementHandler_1 = Member<SideOrderSpot, 1>;
using SideOrderPlacementHandler_2 = Member<SideOrderSpot, 2>;
using SideOrderPlacementHandler_3 = Member<SideOrderSpot, 3>;
using SideOrderPlacementHandler_4 = Member<SideOrderSpot, 4>;
using SideOrderPlacementHandler_5 = Member<SideOrderSpot, 5>;
using SideOrderPlacementHandler_6 = Member<SideOrderSpot, 6>;
using SideOrderPlacementHandler_7 = Member<SideOrderSpot, 7>;
using SideOrderPlacementHandler_8 = Member<SideOrderSpot, 8>;

} // namespace zestivo
