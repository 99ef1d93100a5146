#pragma once

namespace zestivo {

class MainGameController;
class MedalsInfoPop;
class StartManager;

/// Adds the kitchen upgrades, the store and their popups to the world screen, and the boosters to its level
/// popup.
void addWorldShops(StartManager& manager, MedalsInfoPop& keyInfo);

/// Adds the store and the popups that lead to it to a level. Each stops the game for as long as it is open.
void addLevelShops(MainGameController& controller);

void registerShops();

} // namespace zestivo
