#pragma once

namespace zestivo {

class LifeController;
class StartManager;

/// Adds "TopBar", with "Coins", "Gems", "KeyBar" and "Hearts", and the button "StoreBtn".
void addWorldBar(StartManager& manager, LifeController& lives);

void registerFullLivesPopup();

} // namespace zestivo
