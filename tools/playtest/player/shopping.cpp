/*
 * Answers what a player could still buy for a kitchen, from the stored state of its items.
 */
#include "playtest/player/shopping.h"

#include <vector>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "progression/upgrades/recommendation.h"

namespace zestivo {

std::optional<ItemState> affordableUpgrade(int level, int coins) {
    const int restaurant = SharedPreferences::SelectedRestaurant.get();
    GameData::InitCoinsForKitchenUpgrade();
    std::vector<ItemState> kitchen;
    for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
        kitchen.push_back(*itemStateOf(restaurant, item.id));
    }
    // There is one recommendation and no second choice: if that item is locked, has no price or
    // costs too much, the answer is nothing.
    const std::optional<int> itemId = recommendedItem(kitchen, level);
    const std::optional<ItemState> state = itemId ? itemStateOf(restaurant, *itemId) : std::nullopt;
    const bool canBeBought =
        state && state->isUnlocked && state->price && *state->price <= coins &&
        SharedPreferences::HighestLevelUnlocked.get() >= GameData::RunKitchenUpgradeTutorialAtLevel;
    return canBeBought ? state : std::nullopt;
}

// Counts single steps: items at 1 and 3 with a top level of 3 leave 2.
int upgradesLeftIn(int restaurant) {
    int left = 0;
    for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
        left += item.topLevel - itemStateOf(restaurant, item.id)->level;
    }
    return left;
}

} // namespace zestivo
