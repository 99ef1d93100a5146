/*
 * Moves an icon along a bent line and ends the flight by disabling the component, which is where
 * the icon is destroyed.
 */
#include "progression/wallet/key_counter.h"

namespace zestivo {
namespace {

constexpr float kClockRate = 2;

} // namespace

void KeyCounter::onWake() {
    instance = *this;
}

void KeyCounter::SetInitialState() {
    // Starting again with the same icon must not destroy it, as it is about to fly.
    if (flying_ && flying_ != keyImg) {
        flying_->destroy();
    }
    flying_ = keyImg;
    from_ = keyImg->position();
    to_ = playbtn->position();
    timer_ = 0;
}

void KeyCounter::onFrame() {
    if (!moveTobar || !flying_) {
        return;
    }
    // The clock runs at double rate: a lerpTime of 1.4 is over in 0.7 seconds.
    timer_ += kClockRate * frameSeconds(Clock::Real);
    const float progress = clamp01(timer_ / lerpTime);
    const Vec2 bend = sample(animCurv, progress) * Vec2(offset);
    flying_->setPosition({from_ + (to_ - from_) * progress + bend, 0});
    if (progress >= 1) {
        setEnabled(false);
    }
}

// Also when its window closes in mid-flight, so that no icon is left hanging.
void KeyCounter::onDisable() {
    if (flying_) {
        // Each new flight therefore has to set this again.
        moveTobar = false;
        flying_->destroy();
    }
}

} // namespace zestivo
