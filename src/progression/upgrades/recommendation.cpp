#include "progression/upgrades/recommendation.h"

#include <algorithm>

namespace zestivo {
namespace {

/// Among items of the same level: the main dish, then the entree, then the drinks.
constexpr int kPreferredOrder[] = {kMainPlatesItem, kMainCookersItem, kEntreePlatesItem, kEntreeCookersItem,
                                   kDrinksItem};

const ItemState* findUpgradable(std::span<const ItemState> kitchen, int itemId) {
    const auto found = std::ranges::find_if(
        kitchen, [itemId](const ItemState& state) { return state.item.id == itemId && !state.isAtTop(); });
    return found == kitchen.end() ? nullptr : &*found;
}

} // namespace

std::optional<int> recommendedItem(std::span<const ItemState> kitchen, int chosenLevel) {
    const ItemState* lowest = nullptr;
    for (const int itemId : kPreferredOrder) {
        const ItemState* candidate = findUpgradable(kitchen, itemId);
        if (candidate && (!lowest || candidate->level < lowest->level)) {
            lowest = candidate;
        }
    }
    if (lowest) {
        return lowest->item.id;
    }
    // Side orders come last, and only for a level in which they are ordered.
    const ItemState* sideOrder = findUpgradable(kitchen, kSideOrderItem);
    if (sideOrder && chosenLevel >= sideOrder->item.unlocksAt) {
        return kSideOrderItem;
    }
    return std::nullopt;
}

bool isFullyUpgraded(std::span<const ItemState> kitchen) {
    return std::ranges::all_of(kitchen, &ItemState::isAtTop);
}

} // namespace zestivo
