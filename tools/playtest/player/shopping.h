#pragma once

#include <optional>

#include "progression/upgrades/kitchen_items.h"

namespace zestivo {

/// The upgrade that the game recommends before this level of the selected restaurant, if it can be bought
/// with so many coins.
std::optional<ItemState> affordableUpgrade(int level, int coins);

int upgradesLeftIn(int restaurant);

} // namespace zestivo
