/*
 * Pays coins or gems for a rewarded video that the engine ad service has played to its end. What
 * was asked for passes from the request to the payment through the StoreReward preference, which
 * is therefore written before the video is shown.
 */
#include "progression/store/reward_panels.h"

#include <memory>

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "progression/wallet/wallet.h"
#include "services/ads/ads_monetization.h"
#include "services/outside/outside.h"

namespace zestivo {
namespace {

void payFor(VideoResult result) {
    if (result != VideoResult::Finished) {
        logInfo("{}", result == VideoResult::Skipped ? "-- Ad Skipped" : "-- Ad failed");
        return;
    }
    logInfo("-- Ad Finished. Rewarding player...");
    // The result does not say which reward was asked for, so it is read back from the preference.
    const std::string_view reward = SharedPreferences::StoreReward.get();
    if (reward == video_reward::kCoins) {
        wallet::earn(wallet::Currency::Coins, video_reward::kCoinsPaid);
    } else if (reward == video_reward::kGems) {
        wallet::earn(wallet::Currency::Gems, video_reward::kGemsPaid);
    }
}

} // namespace

void RewardPanel::onWake() {
    AdsMonetization::CacheEngineAds();
}

void RewardPanel::GetStoreReward(std::string_view RewardType) {
    logInfo("^^^ CALLING MORE COINS ^^^");
    SharedPreferences::StoreReward.set(RewardType);
    EngineAdService& service = *outside().engineAds;
    logInfo("A video is ready: {}", service.hasVideo(EngineAdService::kRewardedPlacement));
    // Only the first answer counts, and it counts even when the panel has gone.
    const auto answered = std::make_shared<bool>(false);
    // The callback holds the shared flag and not the panel. The first call swaps false for true
    // and goes on to payFor; a later one finds true and does nothing.
    service.show(EngineAdService::kRewardedPlacement, [answered](VideoResult result) {
        if (!std::exchange(*answered, true)) {
            payFor(result);
        }
    });
}

void StorePrefeb::HideStore() {
    object().get<Popup>()->destroysWhenClosed = true;
    closePopupOf(*this);
}

void DiamondStore::OnCloseButton() {
    closePopupOf(*this);
}

} // namespace zestivo
