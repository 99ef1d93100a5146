#pragma once

namespace zestivo {

class StartManager;

/// Adds "Settings": the gear that unfolds "DailyReward", "Achievements", "Sound", "Music" and "Home".
void addSideMenu(StartManager& manager);

} // namespace zestivo
