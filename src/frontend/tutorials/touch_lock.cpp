/*
 * Switches off the colliders below a kitchen object, except at one station, and remembers which
 * ones it switched off so that it can restore exactly those.
 */
#include "frontend/tutorials/touch_lock.h"

#include "engine/input/collider.h"

namespace zestivo {

void TouchLock::DisableTouch(const Object& kitchen, Handle<Object> station) {
    // Undone first, or a station locked by the previous call would stay locked when it is the one
    // to spare.
    EnableTouch();
    lockBelow(kitchen, station);
}

void TouchLock::EnableTouch() {
    for (const Handle<Collider>& collider : locked_) {
        // The object may have been destroyed while it was locked.
        if (collider) {
            collider->setEnabled(true);
        }
    }
    locked_.clear();
}

void TouchLock::lockBelow(const Object& parent, Handle<Object> station) {
    for (const Handle<Object>& child : parent.children()) {
        const Handle<Collider> collider = child->get<Collider>();
        // A tray is not its oven's child.
        const bool liesInStation =
            station && collider && collider->worldArea().contains(Vec2(station->position()));
        // Skips the children as well, so everything below a spared object keeps its touch.
        if (child == station || liesInStation) {
            continue;
        }
        // Colliders that were already off are not recorded, so unlocking does not switch them on.
        if (collider && collider->isEnabled()) {
            collider->setEnabled(false);
            locked_.push_back(collider);
        }
        lockBelow(*child, station);
    }
}

} // namespace zestivo
