#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"
#include "progression/upgrades/kitchen_items.h"

namespace zestivo {

class Image;
class Text;

/// The three stars that rate an item, one for each of its places.
struct StarRating {
    Handle<Object> row;
    std::array<Handle<Object>, 3> stars;

    void show(int places) const;
};

/// One item's card on the upgrade screen: its picture, its stars, and its price, lock or ribbon.
class UpgradeItem final : public Component {
public:
    int ItemID = 0;
    std::string title;

    Handle<Image> picture;
    StarRating rating;
    Handle<Object> priceTag;
    Handle<Text> priceText;
    Handle<Object> threeStar;
    /// A card without one looks open even while its item is locked.
    Handle<Object> lock;
    /// Where the recommendation is pinned.
    Handle<Object> corner;
    Sprite plainCard;
    Sprite selectedCard;
    Color priceColor;
    /// Of a price that the player cannot pay.
    Color tooDearColor;

    void show(int restaurant, const ItemState& state);
    void setSelected(bool selected);

private:
    void onFrame() override;

    int coins_ = 0;
};

/// The cards of one restaurant's kitchen.
class KitchenUpgradeItems final : public Component {
public:
    std::vector<Handle<UpgradeItem>> slots;

    /// Empty for an item that this kitchen does not have.
    Handle<UpgradeItem> slotOf(int itemId) const;
    /// Brings an item's card up to date.
    void SetImages(int itemid, int resNo) const;
    /// Marks this item's card and no other.
    void markSelected(std::optional<int> itemId) const;
    /// The cards take no presses until the tutorial has led the player through a first upgrade.
    void setPressable(bool pressable) const;
};

} // namespace zestivo
