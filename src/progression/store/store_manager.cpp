/*
 * Runs the store popup: it switches tabs, sells boosters for gems and starts the free videos.
 * Opening goes through show, which brings the store to the front before it picks the tab. A
 * purchase is looked up in kBoosters by its button name and handed to buyBooster, and further
 * popups are created by openOverStore.
 */
#include "progression/store/store_manager.h"

#include <algorithm>

#include "common/popups/popup.h"
#include "engine/core/log.h"
#include "engine/scene/templates.h"
#include "engine/system/audio.h"
#include "engine/widgets/widget.h"
#include "progression/boosters/booster_stock.h"
#include "progression/boosters/booster_table.h"
#include "progression/boosters/boosters_info_script.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {

void StoreManager::onEnable() {
    AdsMonetization::CacheApplovinRewardedAds();
}

void StoreManager::show(int storeid) {
    object().moveToLastSibling();
    object().setActive(true);
    OpenSelectedStore(storeid);
}

void StoreManager::OpenSelectedStore(int storeid) {
    playButtonSound();
    logInfo("Store id is: {}", storeid);
    // One pass opens the wanted panel and hides the rest; an id that no tab has leaves them all
    // hidden.
    for (const Tab& tab : tabs) {
        tab.panel->setActive(tab.id == storeid);
        tab.sideBtn->sprite = tab.id == storeid ? selectedSideBtn : otherSideBtn;
    }
    logInfo("Selected Store id is: {}", storeid);
}

void StoreManager::ShowRewardedAd(int freeBtn) {
    if (freeBtn == kFreeCoins || freeBtn == kFreeGems) {
        AdsMonetization::showVideoFor(freeBtn == kFreeCoins ? video_reward::kCoins : video_reward::kGems);
    }
}

void StoreManager::BuyBoosters(std::string_view btnName) {
    playButtonSound();
    // An unknown button name ends here, after the sound but before anything is paid.
    const auto booster = std::ranges::find(kBoosters, btnName, &Booster::storeButton);
    if (booster == kBoosters.end()) {
        return;
    }
    // A refused purchase is taken as a lack of gems. onBought may be empty, and calling an empty
    // std::function would throw.
    if (!buyBooster(*booster)) {
        openOverStore(kNotEnoughGemsTemplate);
    } else if (onBought) {
        onBought(btnName);
    }
}

void StoreManager::OpenBoosterInfoPopup(int boosterID) {
    playButtonSound();
    openOverStore(BoostersInfoScript::kTemplate)->get<BoostersInfoScript>()->ShowBoosterInfo(boosterID);
}

Handle<Object> StoreManager::openOverStore(std::string_view templatePath) {
    // The parent is the store's own, so the new popup is a sibling of the store and not a part of
    // it.
    return loadTemplate(templatePath).create(*object().parent());
}

void StoreManager::onCloseBtn() {
    playButtonSound();
    closePopupOf(*this, kCloseSeconds);
}

void StoreManager::playButtonSound() const {
    if (const float volume = SharedPreferences::effectsVolumn.get(); volume != 0) {
        playSound(ButtonPressed, volume);
    }
}

} // namespace zestivo
