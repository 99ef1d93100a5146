/*
 * Counts level ends in two stored counters and shows the rating popup once the first reaches its
 * limit. onFirstFrame reads the limits and the stored counts; DoGameoverSbr then compares, resets
 * and stores the counts. A copy shows the popup at most once, and not at all after RateUs has been
 * stored.
 */
#include "services/rating/sbr_controller.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/preferences.h"
#include "services/rating/sbr_popup.h"

namespace zestivo {

void SbrController::onWake() {
    if (rateUsPopUp) {
        rateUsPopUp->setActive(false);
    }
    if (keepFirstCopy(instance, *this)) {
        keepAcrossScenes(object());
    }
}

void SbrController::onFirstFrame() {
    rateCounter_ = SharedPreferences::RateCounter.get(0);
    adsCounter_ = SharedPreferences::AdsCounter.get();
    rateCounterCompareable_ = SharedPreferences::ComparableRateCounter.get();
    adsCounterCompareable_ = SharedPreferences::AdsCounterComp.get();
    logInfo("SharedPreferences.CanRate :{}", preferences::getText(SharedPreferences::CanRate.name));
}

void SbrController::DoGameoverSbr() {
    if (!SharedPreferences::CanRate.get() || !rateUsPopUp) {
        return;
    }
    ++rateCounterCompareable_;
    ++adsCounterCompareable_;
    if (rateCounterCompareable_ >= rateCounter_ && !alreadyshownRate_ && !SharedPreferences::RateUs.get()) {
        rateUsPopUp->setActive(true);
        alreadyshownRate_ = true;
        rateCounter_ = 0;
    }
    // Both counts start over only when each is above its limit. With limits 3 and 5, the third
    // call shows the popup and zeroes the rate limit in memory; the sixth finds 0 < 6 and 5 < 6
    // and resets both.
    if (rateCounter_ < rateCounterCompareable_ && adsCounter_ < adsCounterCompareable_) {
        rateCounterCompareable_ = 0;
        adsCounterCompareable_ = 0;
    }
    SharedPreferences::ComparableRateCounter.set(rateCounterCompareable_);
    SharedPreferences::AdsCounterComp.set(adsCounterCompareable_);
}

void SbrController::RewardedRateUs() {
    rateInStore();
}

} // namespace zestivo
