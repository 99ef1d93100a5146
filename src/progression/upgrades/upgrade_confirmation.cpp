/*
 * Fills the panel about the selected item, which has two faces: figures before and after the next
 * upgrade, or one sentence in their place. SetItemDiscription shows the figures and hands over to
 * DisableInfoWithDiscp while the item is locked. Each method sets all the parts that the other one
 * changes, so they can follow one another in any order.
 */
#include "progression/upgrades/upgrade_confirmation.h"

#include <fmt/core.h>

#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

const char* textOf(UpgradeConfirmation::Description description) {
    using enum UpgradeConfirmation::Description;
    switch (description) {
        case Locked:
            return "This Item is locked play Required Level to unock this item";
        case AtTop:
            return "Maximum Upgrad Level Reached!";
        case KitchenFull:
            return "Kitchen Fully Upgraded";
        case SelectAnItem:
            return "Select an item.";
        case Upgraded:
            return "Upgraded!.";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}

} // namespace

void UpgradeConfirmation::showItem(const UpgradeItem& slot, const ItemState& state) {
    title->text = slot.title;
    selectedItemImg->sprite = slot.picture->sprite;
    rating.show(state.places());
}

// Only the lock is checked here. The figures assume that another level exists, so it is for the
// caller to choose AtTop instead.
void UpgradeConfirmation::SetItemDiscription(const ItemState& state, std::optional<float> seconds) {
    if (!state.isUnlocked) {
        DisableInfoWithDiscp(Description::Locked);
        return;
    }
    lockImg->setActive(false);
    discpTxt->object().setActive(false);

    dishAmount->setActive(true);
    BeforeText_Dish->text = std::to_string(state.places());
    AfterText_Dish->text = std::to_string(state.places() + state.item.placesPerLevel);

    // With the time row at y = -20 the first row goes to 20, which centres the pair on 0.
    CookingTime->setActive(seconds.has_value());
    // By itself, the first row stands in the middle of the two.
    dishAmount->localPosition.y = seconds ? -CookingTime->localPosition.y : 0;
    if (seconds) {
        BeforeText_Time->text = fmt::format("{}", *seconds);
        AfterText_Time->text = fmt::format("{}", *seconds - kSecondsSavedByUpgrade);
    }
}

void UpgradeConfirmation::DisableInfoWithDiscp(Description stid) {
    dishAmount->setActive(false);
    CookingTime->setActive(false);
    lockImg->setActive(stid == Description::Locked);
    discpTxt->text = textOf(stid);
    discpTxt->object().setActive(true);
}

} // namespace zestivo
