#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

// What can be upgraded in each kitchen, and where the levels read it.

namespace zestivo {

// Item ids. The breakfast kitchen has only its stoves, its trays and the drinks.
inline constexpr int kMainPlatesItem = 0;
inline constexpr int kEntreePlatesItem = 1;
inline constexpr int kMainCookersItem = 2;
inline constexpr int kEntreeCookersItem = 3;
inline constexpr int kSideOrderItem = 4;
inline constexpr int kDrinksItem = 5;
inline constexpr int kStovesItem = 0;
inline constexpr int kTraysItem = 1;

inline constexpr float kSecondsSavedByUpgrade = 1;

/// One upgradable part of a kitchen. Each level gives it `placesPerLevel` more plates, pans or cups.
struct KitchenItem {
    enum class Keys { MainIngredient, SideOrder, DrinkParts, Stoves, Trays };

    int id;
    Keys keys;
    int topLevel = 3;
    int placesPerLevel = 1;
    /// The level of its restaurant that the player must have reached to buy it.
    std::optional<int> unlocksAt{};
    /// The column of CookingTimeUpgrade that each upgrade adds to.
    std::optional<int> timeColumn{};
};

/// How one item stands for the player.
struct ItemState {
    KitchenItem item;
    int level = 1;
    /// What the next level costs; empty when there is none for sale.
    std::optional<int> price{};
    bool isUnlocked = true;

    bool isAtTop() const { return level >= item.topLevel; }
    int places() const { return level * item.placesPerLevel; }
};

/// In the order of their ids.
std::span<const KitchenItem> kitchenItemsOf(int restaurant);

/// Empty for an item that this kitchen does not have. Its price is from the list that
/// GameData::InitCoinsForKitchenUpgrade() last filled.
std::optional<ItemState> itemStateOf(int restaurant, int itemId);
std::vector<ItemState> kitchenStateOf(int restaurant);

/// Stores the item's next level and the time that it saves. Returns the value that the level's key now has.
int storeUpgrade(int restaurant, const ItemState& state);

/// The cooking time that the item shortens, as it is now; empty for an item that shortens none.
std::optional<float> cookingSecondsOf(int restaurant, const KitchenItem& item);

/// Whether the kitchen screen of this restaurant takes presses. The breakfast kitchen waits for its lesson,
/// which is given there alone, so no other kitchen waits for it.
bool canShopInKitchen(int restaurant);

/// Such as "KitchenUpgrades/2/C3": a letter for the item, and its level.
std::string upgradePicturePath(int restaurant, int itemId, int level);

} // namespace zestivo
