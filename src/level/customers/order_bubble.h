#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// The bubble beside a customer, with a picture of each thing that is still to be served.
class OrderBubble final : public Component {
public:
    /// The scale at which its object stands until it vanishes.
    static constexpr float kRestingScale = 0.75f;

    /// The products stand at fixed offsets in this child's space.
    Handle<Object> positionDummy;
    /// Each product is scaled evenly to fit its room in the same space, which is lower in a full bubble.
    Vec2 productRoom{1};
    Vec2 crowdedProductRoom{1};

    void DisplayCustomerOrder(int restaurant, const std::vector<std::string>& orderCodes);
    /// For the tick that takes the place of the last product.
    void putInMiddle(Object& mark);
    void vanish();

private:
    std::vector<Handle<Object>> products_;
};

} // namespace zestivo
