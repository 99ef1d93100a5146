/*
 * Describes the upgradable parts of each kitchen and works out their level, price and lock from
 * stored values. The tables hold the fixed facts, and the keys of an entry decide where its places
 * are counted and which price applies. itemStateOf joins these into a snapshot; storeUpgrade takes
 * such a snapshot and writes the next level, after which the state has to be read anew.
 */
#include "progression/upgrades/kitchen_items.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using Keys = KitchenItem::Keys;

constexpr int kEntreeLevel = GameData::unlockAppetizerAtLevel;
constexpr KitchenItem kDrinks{.id = kDrinksItem, .keys = Keys::DrinkParts, .timeColumn = kDrinkTimeColumn};

constexpr KitchenItem kItems[] = {
    {.id = kMainPlatesItem, .keys = Keys::MainIngredient},
    {.id = kEntreePlatesItem, .keys = Keys::MainIngredient, .unlocksAt = kEntreeLevel},
    {.id = kMainCookersItem, .keys = Keys::MainIngredient, .timeColumn = kDishTimeColumn},
    {.id = kEntreeCookersItem,
     .keys = Keys::MainIngredient,
     .unlocksAt = kEntreeLevel,
     .timeColumn = kDishTimeColumn},
    {.id = kSideOrderItem,
     .keys = Keys::SideOrder,
     .unlocksAt = GameData::unlockSideOrderAtLevel,
     .timeColumn = kSideOrderTimeColumn},
    kDrinks,
};

// Ids 0 and 1 mean stoves and trays here, so an id says nothing without its restaurant.
constexpr KitchenItem kBreakfastItems[] = {
    {.id = kStovesItem,
     .keys = Keys::Stoves,
     .topLevel = 2,
     .placesPerLevel = 2,
     .timeColumn = kDishTimeColumn},
    {.id = kTraysItem, .keys = Keys::Trays, .topLevel = 2, .placesPerLevel = 2, .unlocksAt = kEntreeLevel},
    kDrinks,
};

/// A price list says 0 for what is not for sale, so this is how it gives the stoves away.
constexpr int kPriceOfFreeStoves = 1;

/// The key that counts an item's places. The drinks have none: each of their parts has a key of its own.
IntKey placesKeyOf(int restaurant, const KitchenItem& item) {
    switch (item.keys) {
        case Keys::Stoves:
            return UnlockedStoves;
        case Keys::Trays:
            return UnlockedTrays;
        case Keys::SideOrder:
            return NewSideOrderMaxCounts(restaurant, 0);
        default:
            return mainIngredientsMaxCounts(restaurant, item.id);
    }
}

int levelOf(int restaurant, const KitchenItem& item) {
    if (item.keys != Keys::DrinkParts) {
        // Four stoves at two per level make level 2. A count of 0 would give level 0, which max
        // lifts to 1.
        return std::max(placesKeyOf(restaurant, item).get() / item.placesPerLevel, 1);
    }
    // Part n is stored when level n is left, so the search runs down from the top: part 2 set
    // means level 3, only part 1 means level 2, neither means level 1.
    int level = item.topLevel;
    while (level > 1 && drinksMaxCounts(restaurant, level - 1).get() == 0) {
        --level;
    }
    return level;
}

int listedPriceOf(const KitchenItem& item, int level) {
    switch (item.keys) {
        case Keys::Stoves:
            return GameData::CoinsRequiredForCookieStoveUpgrade;
        case Keys::Trays:
            return GameData::CoinsRequiredForCookieTrayUpgrade;
        default:
            // The level that the item has now picks the list: the first takes it from 1 to 2, the
            // second from 2 to 3. Stoves and trays have a single step, so a single price.
            return level == 1 ? GameData::CoinsRequiredForKitchenUpgrade1[item.id]
                              : GameData::CoinsRequiredForKitchenUpgrade2[item.id];
    }
}

std::optional<int> priceOf(const KitchenItem& item, int level) {
    const int listed = level < item.topLevel ? listedPriceOf(item, level) : 0;
    if (listed <= 0) {
        return std::nullopt;
    }
    // A price of 0 still means for sale, unlike an empty one.
    return item.keys == Keys::Stoves && listed == kPriceOfFreeStoves ? 0 : listed;
}

bool isUnlocked(int restaurant, const KitchenItem& item) {
    // unlocksAt counts within the restaurant, so it is converted before it is held against the
    // player's overall progress.
    return !item.unlocksAt || HighestLevelUnlocked.get() >= globalLevelOf(restaurant, *item.unlocksAt);
}

} // namespace

std::span<const KitchenItem> kitchenItemsOf(int restaurant) {
    if (restaurant == kBreakfastRestaurant) {
        return kBreakfastItems;
    }
    return kItems;
}

std::optional<ItemState> itemStateOf(int restaurant, int itemId) {
    const std::span<const KitchenItem> items = kitchenItemsOf(restaurant);
    const auto item = std::ranges::find(items, itemId, &KitchenItem::id);
    if (item == items.end()) {
        return std::nullopt;
    }
    const int level = levelOf(restaurant, *item);
    return ItemState{.item = *item,
                     .level = level,
                     .price = priceOf(*item, level),
                     .isUnlocked = isUnlocked(restaurant, *item)};
}

std::vector<ItemState> kitchenStateOf(int restaurant) {
    std::vector<ItemState> states;
    for (const KitchenItem& item : kitchenItemsOf(restaurant)) {
        // The ids come from this kitchen's own list, so value() cannot throw.
        states.push_back(itemStateOf(restaurant, item.id).value());
    }
    return states;
}

// Expects the state from before the purchase, with the item below its top level; neither is
// checked here.
int storeUpgrade(int restaurant, const ItemState& state) {
    const KitchenItem& item = state.item;
    if (item.timeColumn) {
        CookingTimeUpgrade(restaurant, *item.timeColumn).add(kSecondsSavedByUpgrade);
    }
    if (item.keys == Keys::DrinkParts) {
        return drinksMaxCounts(restaurant, state.level).add(1);
    }
    // At level 1 the stoves go from 2 places to 4, which levelOf then reads as level 2.
    const int places = state.places() + item.placesPerLevel;
    placesKeyOf(restaurant, item).set(places);
    return places;
}

std::optional<float> cookingSecondsOf(int restaurant, const KitchenItem& item) {
    if (!item.timeColumn) {
        return std::nullopt;
    }
    switch (*item.timeColumn) {
        case kSideOrderTimeColumn:
            return GameData::SideOrderCookingTime[restaurant];
        case kDrinkTimeColumn:
            return GameData::DrinkPrepTime[restaurant];
        default:
            return GameData::DishCookingTime[restaurant];
    }
}

bool canShopInKitchen(int restaurant) {
    return SharedPreferences::isUpgradeTutCompleted.get() || restaurant != kBreakfastRestaurant;
}

std::string upgradePicturePath(int restaurant, int itemId, int level) {
    // For item 2, 'A' + 2 is the number 67, which the c format prints as the letter C.
    return fmt::format("KitchenUpgrades/{}/{:c}{}", restaurant, 'A' + itemId, level);
}

} // namespace zestivo
