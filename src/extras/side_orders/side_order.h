#pragma once

#include "engine/display/renderers.h"

namespace zestivo {

class SideOrderCooker;

/// A side order in its spot. It cooks unseen for its cooker's time and then shows itself. Subclasses say how
/// it is served.
class SideOrder : public Component {
public:
    /// Set by the cooker that makes it.
    Handle<SideOrderCooker> cooker;
    /// Shown while it waits to be served.
    Handle<Object> readyMark;

    bool isSideOrderCooked() const { return isSideOrderCooked_; }
    bool awaitsTopping() const { return isSideOrderCooked_ && lacksTopping_; }
    bool isSideOrderReadyToServe() const { return isSideOrderCooked_ && !lacksTopping_ && !isHandedOver_; }

    void addTopping(Sprite toppedLook);

protected:
    explicit SideOrder(bool needsTopping) : lacksTopping_(needsTopping) {}

    void onWake() override;
    void onFrame() override;

    /// A customer has accepted it, so it can be served no more.
    void markHandedOver();
    /// Gives back its spot and its place in the cap, and is gone.
    void leaveKitchen();

private:
    Handle<PictureRenderer> renderer_;
    float currentTimer_ = 0;
    bool isSideOrderCooked_ = false;
    bool lacksTopping_;
    bool isHandedOver_ = false;
};

} // namespace zestivo
