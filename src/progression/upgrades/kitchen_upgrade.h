#pragma once

#include <array>
#include <functional>

#include "data/restaurants.h"
#include "progression/upgrades/upgrade_confirmation.h"

namespace zestivo {

class Button;

/// The screen that sells the next level of each part of the selected restaurant's kitchen, for coins.
class KitchenUpgrade final : public Component {
public:
    /// Empty until the screen has first been opened.
    static inline Published<KitchenUpgrade> Instance;

    /// By restaurant number.
    std::array<Handle<KitchenUpgradeItems>, kRestaurantNumbers> Kitchens;
    Handle<UpgradeConfirmation> confirmation;
    Handle<Object> recommendedIcon;
    Handle<Button> upgradeBtn;
    Handle<Object> BuyCoinPopup;
    Sound buttonClicked;
    Sound itemUpgradedSound;
    /// Celebrates a purchase on the card of the item.
    std::function<void(UpgradeItem&)> onUpgraded;
    /// The tutorial's advice to a player who comes from a lost level.
    std::function<void()> ShowKitchenMessage;

    /// Selects an item.
    void OnClick(int Id);
    /// Buys the next level of the selected item.
    void OnUpgradeBtn();
    void OnContinueButton();

private:
    void onWake() override;
    void onEnable() override;

    KitchenUpgradeItems& kitchen() const { return *Kitchens[resNo_]; }
    void showKitchen();
    void showInPanel(int itemId);
    void buy(const ItemState& state);
    void SetRecommendedItem();

    int resNo_ = 0;
    std::optional<int> itemId_;
};

} // namespace zestivo
