#pragma once

namespace zestivo {

class MainGameController;
class StartManager;

// Both add "Achievements-Canvas", whose entries lie under "Window/Bg/List/Content".

void addWorldAchievements(StartManager& manager);
/// Also puts the button "Trophy" on the pause popup and on both result popups.
void addLevelAchievements(MainGameController& controller);

} // namespace zestivo
