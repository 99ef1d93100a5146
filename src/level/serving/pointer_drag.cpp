/*
 * Lets stations share one pointer that carries a single object. Each PointerDrag keeps its own
 * item, while the carried object and the frame of its pick-up are shared by all of them. update()
 * moves an item from the pick-up through the frames in which it is held to the release.
 */
#include "level/serving/pointer_drag.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/display/camera.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"

namespace zestivo {

bool PointerDrag::reaches(const Object& object) {
    const Pointer& now = pointer();
    // A press that has just filled the hand still counts as new for stations asked later in that
    // frame; comparing frames keeps them from emptying it.
    if (now.wentDown && !now.isOnWidget && carried() && pickedUpInFrame_ != frameNumber()) {
        // Its station was switched off in mid-drag and never saw the release.
        carried_ = nullptr;
    }
    const bool isAiming = now.wentDown || (now.isHeld && now.moved);
    return isAiming && !now.isOnWidget && !carried() && castRay(now.screenPoint).get() == &object;
}

PointerDrag::Step PointerDrag::update(Object& item, bool mayPickUp) {
    if (!item_) {
        if (!mayPickUp || !reaches(item)) {
            return Step::Idle;
        }
        pickUp(item);
        return Step::PickedUp;
    }
    // An item that is no longer the carried one is released too, but the shared hand is then left
    // alone, as it may hold another object.
    if (!pointer().isHeld || !isDragging()) {
        if (isDragging()) {
            carried_ = nullptr;
        }
        item_ = nullptr;
        return Step::Released;
    }
    if (followsPointer) {
        followInputPosition(item);
    }
    return Step::Held;
}

void PointerDrag::pickUp(Object& item) {
    item_ = item;
    carried_ = item;
    pickedUpInFrame_ = frameNumber();
}

void PointerDrag::followInputPosition(Object& item, float lift) {
    item.setPosition(screenToWorld(pointer().screenPoint, kCarryDepth) + Vec3(0, lift, 0));
}

float distanceInPicture(const Object& one, Vec3 place) {
    const Vec3 between = one.position() - place;
    return std::hypot(between.x, between.y);
}

float distanceInPicture(const Object& one, const Object& other) {
    return distanceInPicture(one, other.position());
}

} // namespace zestivo
