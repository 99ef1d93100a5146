/*
 * Turns three moments where an ad could appear into analytics records, each gated by its own
 * stored switch, which counts as on only at exactly 1.
 */
#include "data/shared_preferences.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {
namespace {

bool isSwitchedOn(const IntKey& placement) {
    return placement.get() == 1;
}

void recordOpportunity(analytics::AdPlacement placement) {
    FaceBookAnalytics::FBAnalyticsAdsInfo(placement, analytics::AdSource::None, analytics::AdShownAs::NoAd);
}

} // namespace

void AdsMonetization::ShowPauseAds() {
    // Called outside the condition, so the first-ever mark is dealt with even while the placement
    // is switched off.
    const bool isFirstEver = SharedPreferences::ADsForFirstTime.setOnce();
    if (!isFirstEver && isSwitchedOn(SharedPreferences::Placement1Ads)) {
        recordOpportunity(analytics::AdPlacement::StartUp);
    }
}

void AdsMonetization::ShowGameOverAds(analytics::AdPlacement placement) {
    if (!isSwitchedOn(SharedPreferences::Placement2Ads)) {
        return;
    }
    // The count moves only while the switch is on, so losses met with it off do not shift the
    // every-second rhythm.
    const bool isEverySecondLoss = SharedPreferences::PauseAdsCounter.add(1) % 2 == 0;
    if (isEverySecondLoss) {
        recordOpportunity(placement);
    }
}

void AdsMonetization::ShowAdsAtGameWin() {
    if (isSwitchedOn(SharedPreferences::Placement3Ads)) {
        recordOpportunity(analytics::AdPlacement::GameWin);
    }
}

} // namespace zestivo
