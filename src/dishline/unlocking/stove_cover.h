#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The lock cover of a stove, which hides itself if the stove is showing when it wakes.
class StoveCover : public Component {
public:
    Handle<Object> OriginalStove;

protected:
    void giveWayToStove() const {
        if (OriginalStove && OriginalStove->isSelfActive()) {
            object().setActive(false);
        }
    }

private:
    void onWake() override { giveWayToStove(); }
};

/// A cover that keeps watching, and goes whenever its stove appears.
class WatchingStoveCover final : public StoveCover {
private:
    void onFrame() override { giveWayToStove(); }
};

using LockedStove_4 = StoveCover;
using LockedStoveForSeafoodRestaurant = WatchingStoveCover;

} // namespace zestivo
