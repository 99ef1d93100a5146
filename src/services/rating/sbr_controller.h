#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// A second way to ask for a rating, once a run, after a number of level ends that the remote configuration
/// sets. The first copy lasts the whole run.
class SbrController final : public Component {
public:
    static inline Published<SbrController> instance;

    Handle<Object> rateUsPopUp;

    /// Counts a level end, and shows the popup when it is due.
    void DoGameoverSbr();
    /// Pays nothing.
    void RewardedRateUs();

private:
    void onWake() override;
    void onFirstFrame() override;

    int rateCounter_ = 0;
    int adsCounter_ = 0;
    int rateCounterCompareable_ = 0;
    int adsCounterCompareable_ = 0;
    bool alreadyshownRate_ = false;
};

} // namespace zestivo
