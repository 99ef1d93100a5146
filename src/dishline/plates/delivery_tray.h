#pragma once

#include "dishline/plates/plate_drag.h"
#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

/// The one tray that carries the level's delivery queue to a customer, or to the bin, in a single drag. The
/// queue is gone after either, whatever the customer thought of it. A ProductMover fills it.
class DeliveryTray final : public Component {
public:
    /// Off for a moment after each return.
    static inline RunLocal<bool> canDeliverOrder{true};

    /// Played on the AudioSource of its object.
    Sound trashSfx;

    void manageDeliveryDrag();
    void playSfx(Sound clip);

private:
    void onWake() override;
    void onFrame() override { manageDeliveryDrag(); }
    void letGo();
    void resetPosition();
    Routine reactivate();
    void setAlpha(float alpha) const;

    PlateDrag drag_;
    Vec3 initialPosition_{0};
};

using PlateController = DeliveryTray;

} // namespace zestivo
