/*
 * Chooses the door's picture in each frame, by whether an oven plate is carried near it or was
 * lately carried from it.
 */
#include "dishline/cookware/oven_door.h"

#include "dishline/plates/oven_plate.h"
#include "engine/display/renderers.h"

namespace zestivo {
namespace {

constexpr float kReach = 0.75f;

} // namespace

void OvenDoor::onFirstFrame() {
    closeOven_ = object().get<PictureRenderer>()->sprite;
}

void OvenDoor::onFrame() {
    if (lockedOven && lockedOven->isActive()) {
        return;
    }
    const Handle<Object> carried = PointerDrag::carried();
    const Handle<OvenPlate> plate = carried ? carried->get<OvenPlate>() : nullptr;
    const bool isNear = plate && distanceInPicture(*carried, object()) < kReach;
    // A plate not yet marked as out of the oven holds the door open once it has been within reach,
    // however far it is then carried, until it is let go or marked.
    placedInsideOven_ = plate && !plate->isMealOutOfOven && (isNear || placedInsideOven_);
    object().get<PictureRenderer>()->sprite = isNear || placedInsideOven_ ? openOven : closeOven_;
}

} // namespace zestivo
