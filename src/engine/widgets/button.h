#pragma once

#include <functional>

#include "engine/input/pointer_listener.h"
#include "engine/system/assets.h"

namespace zestivo {

/// Makes its object's widget a button: it dips while it is held, springs back and clicks when it is let go
/// over itself, and shakes when it is pressed while switched off.
class Button : public PointerListener {
public:
    std::function<void()> onClick;
    /// Heard as the press begins.
    Sound pressSound;
    /// Heard instead when it is pressed while it is switched off.
    Sound refusalSound;
    /// Clicks as the press begins, together with the station that a marker lets it through to.
    bool clicksOnPress = false;
    /// Off for a backdrop that closes something, which should neither dip nor grey.
    bool changesLook = true;

    bool isInteractable() const { return interactable_; }
    /// A button that is not interactable is greyed, and still swallows presses.
    void setInteractable(bool interactable);

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerCancel() override;

protected:
    void onWake() override;
    void onDisable() override;
    virtual void click();

private:
    void setHeld(bool held);
    bool isReachedAt(Vec2 screenPoint) const;

    bool interactable_ = true;
    bool held_ = false;
};

/// A button that is ticked and unticked in turn.
class TickBox final : public Button {
public:
    /// Shown while the box is ticked.
    Handle<Object> mark;
    std::function<void(bool)> onChange;

    bool isOn() const { return on_; }
    /// Does not call onChange.
    void setOn(bool on);

private:
    void click() override;

    bool on_ = false;
};

} // namespace zestivo
