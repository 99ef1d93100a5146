#pragma once

#include <optional>
#include <span>

#include "progression/upgrades/kitchen_items.h"

namespace zestivo {

/// The id of the item that the player should buy next, for the level of the restaurant that they have chosen.
/// It may be one that is still locked.
std::optional<int> recommendedItem(std::span<const ItemState> kitchen, int chosenLevel);

bool isFullyUpgraded(std::span<const ItemState> kitchen);

} // namespace zestivo
