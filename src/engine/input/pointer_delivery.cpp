/*
 * Turns the pointer's state in this frame into calls on widget listeners and on objects with
 * colliders. A press is hit-tested once, when it begins, and the receivers found then are kept in
 * `press` until it ends, so a drag still reaches them after it has left their widgets. Widgets
 * come first; colliders are tried only if no widget keeps the press. The input must be read before
 * deliverPointer() runs, because all of this works from pointer().
 */
#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/frame_steps.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/rosters.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

// Measured in a straight line from where the press began, not along the path.
constexpr float kDragFromPixels = 10;

/// Who is told about a press that landed on one widget.
struct Receivers {
    // The nearest running listener at or above the widget. Once a drag starts, `drag` takes its
    // place and so gets the onPointerUp() as well.
    Handle<PointerListener> press;
    Handle<PointerListener> drag;
};

/// The press that is under way.
struct Press {
    std::vector<Receivers> receivers;
    // The object whose collider was hit; empty when a widget kept the press or nothing was there.
    Handle<Object> tapped;
    Vec2 point{0};
    Vec2 lastDragPoint{0};
    bool isDragging = false;
};

RunLocal<Press> press;

/// The widgets under a point, front to back.
struct WidgetHits {
    std::vector<Handle<Object>> widgets;
    /// The last of them keeps the press from whatever lies beneath.
    bool kept = false;
};

// Adds hits depth first. An inactive object, or a clipping widget that the point misses, hides its
// whole subtree; a widget that does not clip can be missed while its children are still hit.
void hitTest(Object& object, Vec2 point, WidgetHits& hits) {
    if (!object.isActive()) {
        return;
    }
    const Handle<Widget> widget = object.get<Widget>();
    const bool isWidget = widget && widget->isRunning();
    if (isWidget && widget->clipsChildren && !widget->contains(point)) {
        return;
    }
    // Later children lie in front of earlier ones, and all of them in front of their parent, which
    // is why the parent is tested after this loop.
    for (int index = object.childCount() - 1; index >= 0 && !hits.kept; --index) {
        hitTest(*object.child(index), point, hits);
    }
    if (!hits.kept && isWidget && widget->pointerRole != PointerRole::Ignores && widget->contains(point)) {
        hits.widgets.push_back(object);
        hits.kept = widget->pointerRole == PointerRole::Takes;
    }
}

WidgetHits widgetsAt(Vec2 point) {
    WidgetHits hits;
    const std::vector<Handle<Canvas>> backToFront = canvases();
    for (auto canvas = backToFront.rbegin(); canvas != backToFront.rend() && !hits.kept; ++canvas) {
        hitTest((*canvas)->object(), point, hits);
    }
    return hits;
}

bool isListening(const Handle<PointerListener>& listener) {
    return listener && listener->isRunning();
}

// Climbs from the widget until it finds a listener that takes drags. For a plain listener inside
// one that takes drags, `press` is the inner and `drag` the outer; if the inner takes drags
// itself, it is both.
Receivers receiversOf(Handle<Object> widget) {
    Receivers receivers;
    for (Handle<Object> object = widget; object && !receivers.drag; object = object->parent()) {
        const Handle<PointerListener> listener = object->get<PointerListener>();
        if (!isListening(listener)) {
            continue;
        }
        if (!receivers.press) {
            receivers.press = listener;
        }
        if (listener->takesDrags()) {
            receivers.drag = listener;
        }
    }
    return receivers;
}

PointerEvent eventNow() {
    const Vec2 point = pointer().screenPoint;
    const WidgetHits hits = widgetsAt(point);
    return {.screenPoint = point,
            .pressPoint = press->point,
            .delta = point - press->lastDragPoint,
            .hovered = hits.widgets.empty() ? Handle<Object>() : hits.widgets.front(),
            .isDragging = press->isDragging};
}

// The new press is stored before any listener is called, since eventNow() takes the press point
// and the drag point from it.
void beginPress() {
    const Vec2 point = pointer().screenPoint;
    const WidgetHits hits = widgetsAt(point);
    press = Press{.point = point, .lastDragPoint = point};
    std::ranges::transform(hits.widgets, std::back_inserter(press->receivers), receiversOf);
    if (hits.kept) {
        steps::markPressOnWidget();
    }

    const PointerEvent event = eventNow();
    for (const Receivers& receivers : press->receivers) {
        // Checked again for each call, because a listener called earlier may have switched this
        // one off.
        if (isListening(receivers.press)) {
            receivers.press->onPointerDown(event);
        }
    }
    // Only now, so that a marker which lifts a touch lock lets this same press reach the station.
    press->tapped = hits.kept ? nullptr : castRay(point);
    if (press->tapped) {
        rosters().callTap(*press->tapped);
    }
}

void continuePress() {
    // Once set, this stays set, so moving back to the starting point does not end the drag.
    press->isDragging |= glm::length(pointer().screenPoint - press->point) >= kDragFromPixels;
    if (!press->isDragging) {
        return;
    }
    for (Receivers& receivers : press->receivers) {
        if (!isListening(receivers.drag)) {
            continue;
        }
        // After the first drag frame both handles are the same, so the cancel is sent at most
        // once.
        const Handle<PointerListener> pressed = std::exchange(receivers.press, receivers.drag);
        if (pressed != receivers.drag && isListening(pressed)) {
            pressed->onPointerCancel();
        }
        receivers.drag->onPointerDrag(eventNow());
    }
    // Moves on only while dragging, so the first delta holds the whole way since the press.
    // Pressed at x 100, then at 106 and 112, the first drag event has a delta of 12.
    press->lastDragPoint = pointer().screenPoint;
}

void endPress() {
    // Built before `press` is emptied, because it reads from it. The listeners below are then
    // called from a copy, with no press under way.
    const PointerEvent event = eventNow();
    const Press ended = std::exchange(*press, {});
    for (const Receivers& receivers : ended.receivers) {
        if (isListening(receivers.press)) {
            receivers.press->onPointerUp(event);
        }
    }
    // The release needs the same object to be the nearest collider under the pointer again. Having
    // dragged in between does not prevent it.
    if (ended.tapped && ended.tapped == castRay(event.screenPoint)) {
        rosters().callRelease(*ended.tapped);
    }
}

// Goes to one listener, found from the frontmost widget that has a running drag taker at or above
// it. It needs no press.
void rollWheel() {
    for (const Handle<Object>& widget : widgetsAt(pointer().screenPoint).widgets) {
        if (const Handle<PointerListener> listener = receiversOf(widget).drag) {
            listener->onWheel(pointer().wheelNotches);
            return;
        }
    }
}

} // namespace

// Follows the same rules as beginPress(), but calls nobody.
std::vector<Handle<Object>> objectsReachedAt(Vec2 screenPoint) {
    WidgetHits hits = widgetsAt(screenPoint);
    if (const Handle<Object> tapped = hits.kept ? nullptr : castRay(screenPoint)) {
        hits.widgets.push_back(tapped);
    }
    return hits.widgets;
}

void steps::deliverPointer() {
    if (pointer().wentDown) {
        beginPress();
    } else if (pointer().isHeld) {
        continuePress();
    } else if (pointer().wentUp) {
        endPress();
    }
    if (pointer().wheelNotches != 0) {
        rollWheel();
    }
}

} // namespace zestivo
