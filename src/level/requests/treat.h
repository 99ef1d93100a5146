#pragma once

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

/// Something for a customer that is made straight into the player's hand, and is gone when it is let go.
class Treat : public Component {
public:
    /// Whether the pointer is asking this station for a treat in this frame.
    static bool isAskedOf(const Object& station);
    /// A copy of the template, which carries a Treat, in front of the station and in the hand.
    static Handle<Object> handOut(const Template& treat, const Object& station, const char* carriedTag);

protected:
    virtual void onDropped() = 0;

private:
    void onWake() override { drag_.pickUp(object()); }
    void onFrame() override;

    PointerDrag drag_;
};

} // namespace zestivo
