#pragma once

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

/// An oven's door, which opens for an oven plate that is carried up to it and stays open while one is being
/// carried out. Its object's picture is the closed door.
class OvenDoor final : public Component {
public:
    Sprite openOven;
    /// The cover of an oven that has not been bought, under which the door never moves.
    Handle<Object> lockedOven;

private:
    void onFirstFrame() override;
    void onFrame() override;

    Sprite closeOven_;
    /// The plate in the hand has come out of this oven, and may yet go back in.
    bool placedInsideOven_ = false;
};

using CookingWareImageHandler_1 = OvenDoor;
using CookingWareImageHandler_3 = OvenDoor;

} // namespace zestivo
