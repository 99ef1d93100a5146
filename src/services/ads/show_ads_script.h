#pragma once

#include "services/ads/ads_monetization.h"

namespace zestivo {

/// Passes the start-up ad point as its scene begins.
class ShowAdsScript final : public Component {
public:
    /// Pays whatever the last video paid.
    void callMoreCoinsFun() { AdsMonetization::ShowRewardedAds(); }

private:
    void onFirstFrame() override { AdsMonetization::ShowPauseAds(); }
};

} // namespace zestivo
