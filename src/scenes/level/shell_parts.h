#pragma once

#include "engine/scene/object.h"

// The builders that addLevelShell() is made of, each in a file of its own. They fill in the controller's
// fields for what they add.

namespace zestivo {

class MainGameController;

/// The piles, their hints and their sparkle. The seats must be set.
void addSeatCoins(Object& root, MainGameController& controller);
void addTopBar(Object& canvas, MainGameController& controller);
void addBoosterPanel(Object& canvas, MainGameController& controller);
/// The targets, shown for a moment as the level begins.
void addOpeningTargets(Object& canvas);
void addPause(Object& root, Object& canvas, MainGameController& controller);
/// The three ways to go on after a broken ban, more time and more customers.
void addOffers(Object& root, Object& canvas, MainGameController& controller);
/// The celebration, and the win and game-over popups.
void addResults(Object& canvas, MainGameController& controller);

} // namespace zestivo
