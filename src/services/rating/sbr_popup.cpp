/*
 * Handles the prompt's two answers. Both report to the analytics and close the popup; rating also
 * pays coins if the prompt is rewarded and goes through rateInStore, while putting it off calls
 * for an ad.
 */
#include "services/rating/sbr_popup.h"

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/system/device.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {

using analytics::Rating;
using analytics::RatingType;

void rateInStore() {
    // The flag is set before the address is looked at, so the player counts as having rated even
    // when there is no store page.
    SharedPreferences::RateUs.set(true);
    const std::string storePage(SharedPreferences::packageURL.get());
    logInfo("Rate us :{}", storePage);
    if (!storePage.empty()) {
        openAddress(storePage);
    }
}

void SBRPopup::OnRateUsPressed() {
    if (isrewarded) {
        SharedPreferences::coinsCount.add(SharedPreferences::SBR_coins.get());
    }
    FaceBookAnalytics::FBAnalyticsRate(Rating::Submit, isrewarded ? RatingType::Rewarded : RatingType::Simple,
                                       starsAmount);
    rateInStore();
    closePopupOf(*this);
}

void SBRPopup::LaterBtnClicked() {
    FaceBookAnalytics::FBAnalyticsRate(Rating::Later, RatingType::None, starsAmount);
    AdsMonetization::ShowAdsAtGameWin();
    closePopupOf(*this);
}

} // namespace zestivo
