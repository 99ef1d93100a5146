#pragma once

#include "frontend/tutorials/message_panel.h"

namespace zestivo {

struct WorldStep;

/// Shows one step over the world screen and its popups: the message, and the spotlight and chalk marker,
/// which stay on their anchor while it moves. The shade lingers, so that it does not flicker between steps.
class WorldOverlay final : public Component {
public:
    /// The spotlight is clear to this many pixels of the picture while its scale is 1.
    static constexpr float kSpotlightRadius = 60;

    /// Invisible; swallows every press that is not for the marker or the panel.
    Handle<Object> shield;
    /// Holds the spotlight and the panel, and fades.
    Handle<Object> scenery;
    Handle<Object> BlackImg;
    Handle<MessagePanel> TutorialImg;
    Handle<Object> ChalkImg;
    Handle<Object> chalkRing;
    Handle<Object> hand;
    Sprite chiefSad;
    Sound chime;

    /// Keeps presses from the screen until a step has been shown and hidden.
    void holdPresses();
    /// `anchor` has a widget, or is empty for a message about nothing in particular.
    void show(const WorldStep& step, std::string_view text, Handle<Object> anchor);
    void hide();

private:
    void onLateFrame() override;
    /// Moves the spotlight this share of its way, and the marker all of it.
    void followAnchor(float share);

    Handle<Object> anchor_;
    bool isShowing_ = false;
};

} // namespace zestivo
