/*
 * Drives the kitchen upgrade screen: a press selects an item, the upgrade button buys its next
 * level, and the panel and the recommendation are then refreshed. Item states are worked out from
 * stored values when needed and not kept; the restaurant number and the selected id are what lasts
 * between presses. onEnable sets both up again, the restaurant first, since kitchen() and the item
 * lookups depend on it.
 */
#include "progression/upgrades/kitchen_upgrade.h"

#include "common/popups/popup.h"
#include "common/scene_request.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/system/audio.h"
#include "engine/widgets/button.h"
#include "progression/upgrades/recommendation.h"
#include "progression/wallet/wallet.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;
using Description = UpgradeConfirmation::Description;

// Needs a state that has a price, as the price is read without a check.
void reportUpgrade(int restaurant, const ItemState& bought, int newKeyValue) {
    // The stoves are reported by the seconds that they save.
    const bool areStoves = bought.item.keys == KitchenItem::Keys::Stoves;
    const int itemUpgrade =
        areStoves ? static_cast<int>(CookingTimeUpgrade(restaurant, kDishTimeColumn).get()) : newKeyValue;
    FaceBookAnalytics::FBAnalyticsKitchenUpgrade(restaurant, SelectedLevelOrg.get() + 1, *bought.price,
                                                 bought.item.id, itemUpgrade,
                                                 IsKitchenFullyUpgraded[restaurant].get());
}

void logLockTest(int restaurant, const KitchenItem& item) {
    if (item.unlocksAt) {
        logInfo("Selected restaurent is : {} unlocking level is: {} highest unlock level is: {}", restaurant,
                globalLevelOf(restaurant, *item.unlocksAt), HighestLevelUnlocked.get());
    }
}

} // namespace

void KitchenUpgrade::onWake() {
    Instance = *this;
}

void KitchenUpgrade::onEnable() {
    resNo_ = SelectedRestaurant.get();
    GameData::InitCoinsForKitchenUpgrade();
    GameData::InitCookingTimers();

    showKitchen();
    // The first item fills the panel but is not selected, so the upgrade button stays off until a
    // press.
    showInPanel(kitchenItemsOf(resNo_).front().id);
    confirmation->DisableInfoWithDiscp(Description::SelectAnItem);
    SetRecommendedItem();

    kitchen().setPressable(canShopInKitchen(resNo_));
    if (isUpgradeTutCompleted.get() && SceneRequest::FromGameOverPanel && ShowKitchenMessage) {
        ShowKitchenMessage();
    }
}

void KitchenUpgrade::showKitchen() {
    for (const RestaurantInfo& restaurant : kRestaurants) {
        Kitchens[restaurant.number]->object().setActive(restaurant.number == resNo_);
    }
    for (const KitchenItem& item : kitchenItemsOf(resNo_)) {
        kitchen().SetImages(item.id, resNo_);
    }
    // An id selected in one kitchen may mean another item in the next, so it must not outlive the
    // switch.
    itemId_.reset();
    kitchen().markSelected(std::nullopt);
    upgradeBtn->setInteractable(false);
}

// The item must belong to the current kitchen, or value() throws.
void KitchenUpgrade::showInPanel(int itemId) {
    confirmation->showItem(*kitchen().slotOf(itemId), itemStateOf(resNo_, itemId).value());
}

void KitchenUpgrade::OnClick(int Id) {
    const std::optional<ItemState> state = itemStateOf(resNo_, Id);
    if (!state) {
        return;
    }
    itemId_ = Id;
    kitchen().markSelected(Id);
    showInPanel(Id);
    // The optional is tested and not its number, so free stoves, at a price of 0, can be taken.
    upgradeBtn->setInteractable(state->price && state->isUnlocked);
    if (state->isAtTop()) {
        confirmation->DisableInfoWithDiscp(Description::AtTop);
        return;
    }
    playSound(buttonClicked);
    logLockTest(resNo_, state->item);
    confirmation->SetItemDiscription(*state, cookingSecondsOf(resNo_, state->item));
}

void KitchenUpgrade::OnUpgradeBtn() {
    // The state is worked out afresh, so the purchase rests on the stored values and not on how
    // the button looked.
    const std::optional<ItemState> state = itemId_ ? itemStateOf(resNo_, *itemId_) : std::nullopt;
    if (!state || !state->price || !state->isUnlocked) {
        return;
    }
    // When the coins do not suffice, the item stays selected, so the button can be pressed again
    // later.
    if (wallet::spend(wallet::Currency::Coins, *state->price)) {
        buy(*state);
    } else {
        BuyCoinPopup->setActive(true);
    }
}

void KitchenUpgrade::buy(const ItemState& state) {
    const int itemId = state.item.id;
    // storeUpgrade runs first, as an argument, so the seconds that reportUpgrade reads already
    // include this upgrade.
    reportUpgrade(resNo_, state, storeUpgrade(resNo_, state));
    GameData::InitCookingTimers();

    // Nothing is selected now, so a second press buys nothing.
    itemId_.reset();
    upgradeBtn->setInteractable(false);

    playSound(itemUpgradedSound);
    kitchen().SetImages(itemId, resNo_);
    // The state passed in is out of date by now; showInPanel reads the new level.
    showInPanel(itemId);
    confirmation->DisableInfoWithDiscp(Description::Upgraded);
    if (onUpgraded) {
        onUpgraded(*kitchen().slotOf(itemId));
    }
    SetRecommendedItem();
}

void KitchenUpgrade::SetRecommendedItem() {
    const std::vector<ItemState> states = kitchenStateOf(resNo_);
    const std::optional<int> recItemId = recommendedItem(states, SelectedLevelOrg.get());
    // The recommended id was found among these states, so the lookup cannot come back empty. An
    // item that is recommended but locked gets no icon, and the player is asked to select
    // something instead.
    const bool canBeBought = recItemId && itemStateOf(resNo_, *recItemId)->isUnlocked;
    recommendedIcon->setActive(canBeBought);
    if (canBeBought) {
        recommendedIcon->setParent(*kitchen().slotOf(*recItemId)->corner, Keep::Local);
    } else if (isFullyUpgraded(states)) {
        IsKitchenFullyUpgraded[resNo_].set(true);
        confirmation->DisableInfoWithDiscp(Description::KitchenFull);
    } else {
        confirmation->DisableInfoWithDiscp(Description::SelectAnItem);
    }
}

void KitchenUpgrade::OnContinueButton() {
    playSound(buttonClicked);
    closePopupOf(*this);
}

} // namespace zestivo
