#include "engine/widgets/button.h"

#include "engine/system/audio.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr float kHeldScale = 0.93f;
constexpr Color kHeldTint = Color::grey(0.9f);
constexpr Color kSwitchedOffTint = Color::grey(0.6f);

} // namespace

void Button::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) {
        setHeld(false);
    }
}

void Button::onWake() {
    PointerRole& role = object().get<Widget>()->pointerRole;
    if (role == PointerRole::Ignores) {
        role = PointerRole::Takes;
    }
}

void Button::onDisable() {
    setHeld(false);
}

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable_) {
        return;
    }
    playSound(pressSound);
    setHeld(true);
    if (clicksOnPress) {
        click();
    }
}

void Button::onPointerUp(const PointerEvent& event) {
    const bool wasHeld = held_;
    setHeld(false);
    if (wasHeld && !clicksOnPress && isReachedAt(event.screenPoint)) {
        click();
    }
}

void Button::onPointerCancel() {
    setHeld(false);
}

bool Button::isReachedAt(Vec2 screenPoint) const {
    // Not merely inside its rectangle: a popup may have opened over it while it was held.
    for (const Handle<Object>& reached : objectsReachedAt(screenPoint)) {
        if (reached->getInParents<PointerListener>().get() == this) {
            return true;
        }
    }
    return false;
}

void Button::click() {
    // A copy, because the action may bind the button anew.
    if (const std::function<void()> action = onClick) {
        action();
    }
}

void Button::setHeld(bool held) {
    held_ = held;
    if (!changesLook) {
        return;
    }
    Widget& widget = *object().get<Widget>();
    widget.lookScale = held ? kHeldScale : 1;
    widget.lookTint = held ? kHeldTint : Color{};
    if (!interactable_) {
        widget.lookTint = kSwitchedOffTint;
    }
}

void TickBox::setOn(bool on) {
    on_ = on;
    if (mark) {
        mark->setActive(on);
    }
}

void TickBox::click() {
    setOn(!on_);
    if (onChange) {
        onChange(on_);
    }
}

} // namespace zestivo
