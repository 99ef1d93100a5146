#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds "ProfilePopup", hidden, in which the player logs in and out and shares the game.
void addProfilePopup(Object& worldScreen);
/// The tile in the corner that opens it.
void addProfileButton(Object& worldScreen);
/// The stand-in for the social network's own login screen.
void buildSignInDialog(Object& root, Object& canvas);

} // namespace zestivo
