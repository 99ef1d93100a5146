#pragma once

#include "scenes/kit/buttons.h"

namespace zestivo {

class KitchenUpgrade;

/// Adds "KitchenUpgrades", hidden; its cross calls `onBack`. A tutorial can point at these, below its "Bg":
/// the cards "Kitchen5/Item0" and so on, by restaurant and item id; "Details/SelectedItem";
/// "Details/ItemInfo"; and "Details/UpgradeBtn".
KitchenUpgrade& addKitchenUpgrades(Object& parent, Action onBack);

/// Gives every item's pictures the paths by which the screen asks for them.
void registerUpgradePictures();

} // namespace zestivo
