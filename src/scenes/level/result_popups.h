#pragma once

#include <string>

#include "scenes/kit/popup_frame.h"

namespace zestivo {

/// Adds "GameWinPanel", hidden.
Object& addWinPopup(Object& canvas);
/// Adds "EndGamePanel", hidden.
Object& addGameOverPopup(Object& canvas);

// What the two have in common

/// Like buildPopup(), for a popup whose group "Bg/Buttons" springs up after that many seconds and works from
/// then on.
Object& buildResultPopup(Object& root, PopupFrame frame, float secondsUntilButtons);
/// A card with an icon; returns the text of its amount.
Text& addRewardCard(Object& panel, std::string name, const char* icon, Vec2 at);
/// A button on the panel's corner, if the game has a store page.
void addRateButton(Object& panel, Action rate);

} // namespace zestivo
