#pragma once

#include "engine/scene/component.h"
#include "engine/system/assets.h"
#include "frontend/tutorials/touch_lock.h"
#include "frontend/tutorials/tutorial_step.h"

namespace zestivo {

class MessagePanel;

/// Shows one step over a kitchen: the message, the spotlights and the chalk marker. The touch lock and the
/// stopped time of a step belong to the overlay, so neither outlasts it.
class TutorialOverlay final : public Component {
public:
    /// A spotlight is clear to this many pixels of the picture while its scale is 1.
    static constexpr float kSpotlightRadius = 75;

    Handle<MessagePanel> TutMain;
    /// Holds the two spotlights. Each shades its own side of the counter's edge, so that neither dims the
    /// other; with one thing to show, both aim at it.
    Handle<Object> shade;
    Handle<Object> TutBlack;
    Handle<Object> TutBlackCustomer;
    Handle<Object> TutChalk;
    Handle<Object> chalkRing;
    Handle<Object> TutHand;
    /// Stops the game while it is active.
    Handle<Object> timeHold;
    Handle<Object> kitchen;
    Sound chime;

    void show(const TutorialStep& step);
    void hide();
    /// For the time before a first step, in which the kitchen must stay as it is. hide() lifts it.
    void lockKitchen();
    /// Lays the overlay over the level's popups, for a step that comes after the finish.
    void bringToFront();

private:
    void onFrame() override;

    void aimAt(const Rect& screenArea);
    void offerTarget(const TutorialStep& step, Handle<Object> target);
    Routine lightCustomer(TutorialStep step, Handle<Object> target);

    TouchLock lock_;
};

} // namespace zestivo
