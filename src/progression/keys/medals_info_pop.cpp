/*
 * Runs one popup in two modes: it announces a restaurant while NewResUnlocked is set, and
 * otherwise tells the key tally and offers the missing keys. The second mode fills
 * missinglevelsNumbers_, from which the price, the purchase and the search for a key all work. A
 * purchase takes the gems, grants the keys and tries to open the next restaurant, then either
 * switches to the announcement or closes the popup.
 */
#include "progression/keys/medals_info_pop.h"

#include <fmt/core.h>

#include "common/choice.h"
#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "progression/keys/level_progress.h"
#include "progression/wallet/wallet.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr float kCloseSeconds = 0.5f;
constexpr int kStarsOfBoughtKey = 3;
constexpr int kNoPicture = -1;

int countOf(const std::vector<int>& levels) {
    return static_cast<int>(levels.size());
}

} // namespace

void MedalsInfoPop::onEnable() {
    restaurant_ = Choice::lUR;
    // The announcement does not fill this list, yet UnlockNewRestaurent reports its size, so one
    // left from an earlier opening would be counted.
    missinglevelsNumbers_.clear();
    if (keys::NewResUnlocked.get()) {
        SetUiforNewRes();
    } else {
        SetUiForFindKey();
    }
}

void MedalsInfoPop::SetUiforNewRes() {
    titleText->text = "Restaurant Unlocked";
    details->text = "Congratulations! You have Unlocked a New Restaurant";
    unlockPlayTxt->text = "Lets Play";
    // One button serves both modes, so each mode sets its handler along with its label.
    // BtnBuyClick can switch modes without another onEnable.
    unlockBtn->onClick = callTo(*this, &MedalsInfoPop::UnlockNewRestaurent);
    offerKeys(false);
    showPictureOf(unlockIndexOf(keys::latestUnlockedRestaurant.get()));
}

void MedalsInfoPop::SetUiForFindKey() {
    missinglevelsNumbers_ = levelsMissingTheirKey(restaurant_);
    const int missing = countOf(missinglevelsNumbers_);
    buyGemsPrice->text = std::to_string(missing * pricePerLevel);
    mLevelsCountText->text = std::to_string(missing);

    titleText->text = missing > 0 ? "Missing Keys" : "Key Info";
    details->text = fmt::format("You have {} Keys.{}", keyTally(restaurant_),
                                missing > 0 ? "\n Get missing keys or buy them now!" : "");
    unlockPlayTxt->text = missing > 0 ? "Find" : "Ok";
    unlockBtn->onClick = callTo(*this, &MedalsInfoPop::BtnClose);
    offerKeys(missing > 0);
    showPictureOf(kNoPicture);
}

void MedalsInfoPop::offerKeys(bool offered) {
    buyMadelsBtn->object().setActive(offered);
    unlockBtn->object().localPosition.x = offered ? unlockBtnAsideX : 0;
}

void MedalsInfoPop::showPictureOf(int unlockIndex) {
    // kNoPicture equals no index in the loop, so the keys picture stands alone. An unlock index of
    // 2 hides it and shows only restaurantPictures[2].
    keysPicture->setActive(unlockIndex == kNoPicture);
    for (int index = 0; index < std::ssize(restaurantPictures); ++index) {
        restaurantPictures[index]->setActive(index == unlockIndex);
    }
}

void MedalsInfoPop::BtnBuyClick() {
    const int count = countOf(missinglevelsNumbers_);
    // Worked out from the same list as the price on the label: 3 missing keys at 10 gems each cost
    // 30.
    const int calculatedPrice = count * pricePerLevel;
    // Nothing is granted until the gems are taken. On failure the list and the popup stay as they
    // are, so the player can press again.
    if (!wallet::spend(wallet::Currency::Gems, calculatedPrice)) {
        if (notEnoughGemsPopup) {
            notEnoughGemsPopup->setActive(true);
        }
        return;
    }
    FaceBookAnalytics::FBAnalyticsGemsUsage(analytics::GemsFor::BoosterOrKeys, calculatedPrice,
                                            keys::SelectedRestaurant.get(), keys::SelectedLevelOrg.get() + 1,
                                            keys::HighestLevelUnlocked.get());
    FaceBookAnalytics::FBAnalyticsMissingKey(analytics::Keys::Bought, count);
    grantMissingKeys();

    // Needs the keys granted first, as it compares the raised total with the requirement.
    const bool hasOpened = openNextRestaurant();
    onKeysBought();
    if (hasOpened) {
        SetUiforNewRes();
        onRestaurantOpened();
    } else {
        BtnClose();
    }
}

void MedalsInfoPop::grantMissingKeys() {
    for (const int level : missinglevelsNumbers_) {
        keys::isMedalCollected[globalLevelOf(restaurant_, level)].set(true);
        // A level won with 1 star ends up with 3 once its key is bought.
        keys::restaurantAndLevels(restaurant_, level).set(kStarsOfBoughtKey);
    }
    // The total is stored apart from the flags for each level, so both have to change together.
    keys::Medals.add(countOf(missinglevelsNumbers_));
}

bool MedalsInfoPop::openNextRestaurant() {
    const int nextIndex = unlockIndexOf(restaurant_) + 1;
    // For the last restaurant nextIndex equals the table's size; returning here keeps the lookup
    // below in range.
    if (nextIndex == std::ssize(kRestaurants) || keys::Medals.get() != keysRequiredAfter(restaurant_)) {
        return false;
    }
    const RestaurantInfo& next = kRestaurants[nextIndex];
    keys::restaurantAndLevels(next.number, 0).set(kOpenLevel);
    keys::latestUnlockedRestaurant.set(next.number);
    // This is a global level, unlike the 0 above, which counts within the restaurant.
    keys::HighestLevelUnlocked.set(next.firstLevel);
    keys::NewResUnlocked.set(true);
    return true;
}

void MedalsInfoPop::BtnClose() {
    object().get<Popup>()->close(kCloseSeconds, callTo(*this, &MedalsInfoPop::findMissingKey));
}

void MedalsInfoPop::findMissingKey() {
    // With nothing missing, the same button reads "Ok" and does no more than close the popup.
    if (!missinglevelsNumbers_.empty()) {
        openLevelList(unlockIndexOf(restaurant_));
        keys::FindKeyPressed.set(true);
    }
}

void MedalsInfoPop::UnlockNewRestaurent() {
    // Cleared here and not in dismiss, so only this button lets the next opening show the key
    // info.
    keys::NewResUnlocked.set(false);
    FaceBookAnalytics::FBAnalyticsMissingKey(analytics::Keys::UnlockedRestaurant,
                                             countOf(missinglevelsNumbers_));
    dismiss();
}

void MedalsInfoPop::dismiss() {
    closePopupOf(*this, kCloseSeconds);
}

} // namespace zestivo
