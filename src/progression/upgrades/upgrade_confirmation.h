#pragma once

#include <optional>

#include "progression/upgrades/upgrade_item.h"

namespace zestivo {

/// The upgrade screen's panel about the selected item: what its next level would change, or why there is
/// none to buy.
class UpgradeConfirmation final : public Component {
public:
    enum class Description { Locked = 1, AtTop, KitchenFull, SelectAnItem, Upgraded };

    Handle<Text> title;
    Handle<Image> selectedItemImg;
    StarRating rating;
    Handle<Object> lockImg;
    Handle<Text> discpTxt;

    Handle<Object> dishAmount;
    Handle<Text> BeforeText_Dish;
    Handle<Text> AfterText_Dish;
    Handle<Object> CookingTime;
    Handle<Text> BeforeText_Time;
    Handle<Text> AfterText_Time;

    /// Takes the name and the picture from the item's card.
    void showItem(const UpgradeItem& slot, const ItemState& state);
    /// Shows the places, and the cooking time if the item has one, before and after its next upgrade.
    void SetItemDiscription(const ItemState& state, std::optional<float> seconds);
    /// Shows a sentence in place of those figures.
    void DisableInfoWithDiscp(Description stid);
};

} // namespace zestivo
