#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// A press on a widget, at one moment.
struct PointerEvent {
    Vec2 screenPoint;
    Vec2 pressPoint;
    /// How far it has moved since the frame before.
    Vec2 delta;
    /// The widget that is under the pointer now, if any.
    Handle<Object> hovered;
    /// It has been far enough from where it began to count as a drag.
    bool isDragging;
};

/// Receives the presses on its object's widget, and on widgets below it that have no listener of their own.
class PointerListener : public Component {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// The press has turned into a drag that an ancestor takes; no onPointerUp() follows.
    virtual void onPointerCancel() {}

    /// A drag or the wheel goes to the nearest listener at or above the widget that takes drags.
    virtual bool takesDrags() const { return false; }
    virtual void onPointerDrag(const PointerEvent&) {}
    virtual void onWheel(float /*notches*/) {}
};

/// What a press at this screen point would reach, front to back: widgets that let it through, and then at
/// most one widget or collider that keeps it.
std::vector<Handle<Object>> objectsReachedAt(Vec2 screenPoint);

} // namespace zestivo
