#pragma once

#include "engine/core/run_local.h"
#include "engine/scene/object.h"

namespace zestivo {

/// Lets the pointer pick an object up, carry it and let it go. The pointer carries one thing at a time.
/// A station calls update() every frame and acts on what it returns.
class PointerDrag {
public:
    enum class Step { Idle, PickedUp, Held, Released };

    /// In front of the kitchen and the customers.
    static constexpr float kCarryDepth = -0.5f;

    /// Off for something that stays where it is while it is held.
    bool followsPointer = true;

    /// Whether a press began on the object's collider in this frame, or a held pointer moved over it. Never
    /// while something is being carried, or when a widget took the press.
    static bool reaches(const Object& object);
    /// What the pointer is carrying, if anything.
    static Handle<Object> carried() { return *carried_; }

    /// Picks `item` up when the pointer reaches it and `mayPickUp` is set, and carries it until the release.
    Step update(Object& item, bool mayPickUp = true);
    /// Puts into the hand something that a press on a station has just made.
    void pickUp(Object& item);
    /// Puts an object where the pointer is, or `lift` units above, in front of the kitchen.
    static void followInputPosition(Object& item, float lift = 0);
    bool isDragging() const { return item_ && item_ == carried(); }

private:
    static inline Published<Object> carried_;
    static inline RunLocal<long> pickedUpInFrame_;

    Handle<Object> item_;
};

/// What is carried floats in front of the kitchen, so its reach leaves the depth out.
float distanceInPicture(const Object& one, Vec3 place);
float distanceInPicture(const Object& one, const Object& other);

} // namespace zestivo
