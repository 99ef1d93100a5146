#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// An ingredient on its way to the delivery tray. It goes to the pointer whenever that is held, anywhere on
/// the screen, and stays where it is let go. It takes neither of its two steps by itself.
class ProductMover final : public Component {
public:
    /// Its ingredient id.
    int factoryID = 0;
    bool canGetDragged = true;
    float minDeliveryDistance = 1;

    /// Joins the tray's queue, on top of what is there, if the tray is within reach and has room. Otherwise
    /// it is gone.
    void placeOnTray();
    /// Darkens the tray if it is within reach, and else brightens it again.
    void tintTray() const;

private:
    void onWake() override;
    void onFrame() override;
    bool isOverTray() const;
    void showTrayDark(bool dark) const;

    Handle<Object> serverPlate_;
};

} // namespace zestivo
