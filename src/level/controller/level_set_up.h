#pragma once

namespace zestivo {

class MainGameController;

/// Clears the counters and flags that the last level left behind, however it ended.
void resetLevelState();

/// Builds the live-item caps, and shows the cookware and drink parts that have been bought.
void CheckKitchenUpgrades(const MainGameController& game);

/// Shows the stations of what this level's customers can order.
void EnableDressingsWhenNeeded(const MainGameController& game);

void DisableAllFoodItems(const MainGameController& game, bool disabled);

} // namespace zestivo
