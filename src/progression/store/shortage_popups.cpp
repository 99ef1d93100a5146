/*
 * Sends a player who is short of coins, boosters or gems to the matching tab of the store, or lets
 * a video pay instead, and then closes the popup.
 */
#include "progression/store/shortage_popups.h"

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "progression/store/store_manager.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {
namespace {

constexpr float kStoreDelaySeconds = 0.1f;

} // namespace

void BuyCoinsPop::onOKBtn() {
    SharedPreferences::FromKitchenUpgrade.set(true);
    start(openStore());
    // By the time the player is back from the store, what this popup says may no longer be true.
    onCloseBtn();
}

Routine BuyCoinsPop::openStore() {
    // The popup takes 0.8 seconds to close, so after 0.1 the store opens while the popup is still
    // on its way out.
    co_await waitRealSeconds(kStoreDelaySeconds);
    StoreObj->show(isBoosterPopup ? StoreManager::kBoostersTab : StoreManager::kCoinsTab);
}

void BuyCoinsPop::onCloseBtn() {
    closePopupOf(*this, StoreManager::kCloseSeconds);
}

void BuyGemsScript::onEnable() {
    AdsMonetization::CacheApplovinRewardedAds();
}

void BuyGemsScript::BuyGemsBtnClicked() {
    storeObj->show(StoreManager::kGemsTab);
    CloseBtnPressed();
}

void BuyGemsScript::WatchAdsBtnClicked() {
    // Nothing closes here: CloseBtnPressed goes along as the callback of the video.
    AdsMonetization::showVideoFor(video_reward::kGems, callTo(*this, &BuyGemsScript::CloseBtnPressed));
}

void BuyGemsScript::CloseBtnPressed() {
    closePopupOf(*this, StoreManager::kCloseSeconds);
}

} // namespace zestivo
