/*
 * Draws the cards of a kitchen's items and keeps their prices coloured by what the player can pay.
 * A card's show() sets its look from the item's state and remembers the price, which onFrame()
 * then compares with the wallet, so a change of balance recolours it without another show().
 * KitchenUpgradeItems finds cards by item id.
 */
#include "progression/upgrades/upgrade_item.h"

#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "progression/wallet/wallet.h"

namespace zestivo {
namespace {

constexpr Color kLockedTint{0.55f, 0.5f, 0.45f, 0.6f};

} // namespace

void StarRating::show(int places) const {
    // Two places light the first two stars; three or more light them all.
    for (int star = 0; star < std::ssize(stars); ++star) {
        stars[star]->setActive(star < places);
    }
}

void UpgradeItem::show(int restaurant, const ItemState& state) {
    const bool looksLocked = lock && !state.isUnlocked;
    if (lock) {
        lock->setActive(looksLocked);
    }
    picture->sprite = loadSprite(upgradePicturePath(restaurant, ItemID, state.level));
    picture->color = looksLocked ? kLockedTint : Color{};
    rating.show(state.places());
    // The ribbon has three stars of its own.
    rating.row->setActive(!state.isAtTop());
    threeStar->setActive(state.isAtTop());
    priceTag->setActive(state.price && !looksLocked);
    // An absent price also becomes 0, but its tag is hidden above, so "FREE" is seen only for a
    // real price of 0.
    coins_ = state.price.value_or(0);
    priceText->text = coins_ == 0 ? "FREE" : std::to_string(coins_);
}

void UpgradeItem::setSelected(bool selected) {
    object().get<Image>()->sprite = selected ? selectedCard : plainCard;
}

void UpgradeItem::onFrame() {
    priceText->style.color = wallet::balance(wallet::Currency::Coins) < coins_ ? tooDearColor : priceColor;
}

Handle<UpgradeItem> KitchenUpgradeItems::slotOf(int itemId) const {
    for (const Handle<UpgradeItem>& slot : slots) {
        if (slot->ItemID == itemId) {
            return slot;
        }
    }
    return {};
}

// The item needs both a card in `slots` and a state in this restaurant; neither is checked.
void KitchenUpgradeItems::SetImages(int itemid, int resNo) const {
    slotOf(itemid)->show(resNo, itemStateOf(resNo, itemid).value());
}

void KitchenUpgradeItems::markSelected(std::optional<int> itemId) const {
    // An empty id equals no card's id, so it clears the mark everywhere.
    for (const Handle<UpgradeItem>& slot : slots) {
        slot->setSelected(slot->ItemID == itemId);
    }
}

void KitchenUpgradeItems::setPressable(bool pressable) const {
    for (const Handle<UpgradeItem>& slot : slots) {
        slot->object().get<Button>()->setEnabled(pressable);
    }
}

} // namespace zestivo
