#pragma once

// Gets from any screen to another by presses alone. On the way it follows tutorials, closes popups without
// spending anything and quits a level that is running. Each throws, naming its goal, if it does not get
// there. Levels are counted within their restaurant, from 0, and must be open.

namespace zestivo {

class GameRun;

/// The world screen with nothing over it.
void goToWorld(GameRun& game);
/// The popup from which the level is started; or its kitchen, if the story or a tutorial leads there.
void goToLevelPopup(GameRun& game, int restaurant, int level);
/// The level's kitchen, before its first customer; or as it is, if that level is running already.
void goToLevel(GameRun& game, int restaurant, int level);

/// From a level's popup, through the kitchen upgrades, and back.
void buyUpgrade(GameRun& game, int itemId);

} // namespace zestivo
