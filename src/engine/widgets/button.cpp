#include "engine/widgets/button.h"

#include "engine/motion/tween.h"
#include "engine/system/audio.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr float kHeldScale = 0.93f;
constexpr Color kHeldTint = Color::grey(0.9f);
constexpr Color kSwitchedOffTint = Color::grey(0.6f);
// Real time, because many buttons sit on popups that open while the game stands still.
constexpr Vec3 kSpring{0.08f, 0.08f, 0};
constexpr float kSpringSeconds = 0.35f;
constexpr Vec3 kRefusalDegrees{0, 0, 6};
constexpr float kRefusalSeconds = 0.4f;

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
        playSound(refusalSound);
        if (changesLook) {
            punchRotation(object(), kRefusalDegrees, kRefusalSeconds, Clock::Real);
        }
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
    // The click may take the button away.
    const Handle<Object> springing = wasHeld && changesLook ? Handle<Object>(object()) : nullptr;
    if (wasHeld && !clicksOnPress && isReachedAt(event.screenPoint)) {
        click();
    }
    // After the click, so that a punch of the action's own is the one that runs.
    if (springing) {
        punchScale(*springing, kSpring, kSpringSeconds, Clock::Real);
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
