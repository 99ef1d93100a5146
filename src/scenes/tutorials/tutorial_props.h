#pragma once

#include <string>

#include "frontend/tutorials/message_panel.h"
#include "scenes/kit/buttons.h"

// What every tutorial is shown with. All of it moves in real time.

namespace zestivo {

/// Adds the hidden panel "TutMain", with its button "Continue". The parent must stand in the middle of a
/// canvas.
MessagePanel& addMessagePanel(Object& parent, Action onContinue);

/// Adds the hidden marker "Chalk": the oval "Ring", which is drawn round a thing, and the tapping "Hand",
/// which is shown only while that thing is to be pressed. Its widget is the area that answers a press, at
/// once and without keeping it from what lies beneath.
Button& addChalkMarker(Object& parent, Action onPress);

/// Adds "Hand", which taps on its own position.
Object& addTappingHand(Object& parent);

} // namespace zestivo
