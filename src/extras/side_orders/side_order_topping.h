#pragma once

#include <vector>

#include "extras/side_orders/side_order_spot.h"

namespace zestivo {

/// The donut kitchen's chocolate. A tap tops the first cooked side order that has none, which can then be
/// served.
class SideOrderToppingHandler_8 final : public Component {
public:
    std::vector<Handle<SideOrderSpot>> placements;
    Sprite SideWithTopping;
    Handle<AudioSource> placementSfx;

private:
    void onTap() override;
    void PlaceToppingOnSide();
};

} // namespace zestivo
