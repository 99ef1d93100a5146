/*
 * Chooses a customer's mood anew in each frame and draws the matching face, and separately makes
 * figures breathe. A change of mood restarts the mood's clock, which times the delight, the turns
 * between happy and idle, and the blinks.
 */
#include "level/customers/customer_animation.h"

#include <cmath>

#include "engine/core/clock.h"
#include "level/customers/customer_controller.h"

namespace zestivo {
namespace {

/// A share of the full patience.
constexpr float kAngryBelow = 0.15f;

constexpr float kDelightSeconds = 0.9f;
constexpr float kHappySeconds = 1.6f;
constexpr float kIdleSeconds = 3.2f;
constexpr float kBlinkEverySeconds = 1.3f;
constexpr float kBlinkSeconds = 0.12f;

} // namespace

void CustomerAnimation::onWake() {
    customer_ = object().get<CustomerController>();
}

void CustomerAnimation::onFrame() {
    secondsInMood_ += frameSeconds();
    if (const CURRENTANIM mood = dueMood(); mood != mCurrentAnim) {
        switchTo(mood);
    }
    figure->sprite = face();
}

void CustomerAnimation::switchTo(CURRENTANIM mood) {
    mCurrentAnim = mood;
    secondsInMood_ = 0;
}

CustomerAnimation::CURRENTANIM CustomerAnimation::dueMood() const {
    // Delight comes before the other moods, so even a customer who leaves after the last item
    // shows it for its full time.
    if (mCurrentAnim == COLLECTORDER && secondsInMood_ < kDelightSeconds) {
        return COLLECTORDER;
    }
    if (customer_->isLeaving) {
        // An empty order means that everything was served.
        return customer_->customerOrder.empty() ? HAPPY : SAD;
    }
    if (customer_->isImpatient()) {
        return SAD;
    }
    // A calm customer smiles for 1.6 seconds, idles for 3.2 and smiles again. Delight and sadness
    // also give way to a smile first.
    const bool hasSmiledEnough = mCurrentAnim == HAPPY && secondsInMood_ >= kHappySeconds;
    const bool staysIdle = mCurrentAnim == IDLE && secondsInMood_ < kIdleSeconds;
    return hasSmiledEnough || staysIdle ? IDLE : HAPPY;
}

Sprite CustomerAnimation::face() const {
    switch (mCurrentAnim) {
        case COLLECTORDER:
            return faces.delighted;
        case HAPPY:
            return faces.happy;
        case IDLE: {
            // At 1.2 seconds, 0.1 is left of the 1.3-second cycle, which is under 0.12, so the
            // eyes are shut.
            const float untilBlinkEnds = kBlinkEverySeconds - std::fmod(secondsInMood_, kBlinkEverySeconds);
            return untilBlinkEnds < kBlinkSeconds ? faces.blink : faces.idle;
        }
        case SAD:
            break;
    }
    return customer_->patienceShare() < kAngryBelow ? faces.angry : faces.sad;
}

void CharBreathing::onFrame() {
    // The rate applies per frame, not per second, so without this the figure would go on breathing
    // while time stands still.
    if (frameSeconds() == 0) {
        return;
    }
    Vec3& scale = object().localScale;
    if (scale.x < minScale) {
        // Setting the sign instead of flipping it keeps the direction right if the scale is still
        // out of range in the next frame.
        scaleRate = std::abs(scaleRate);
    } else if (scale.x > maxScale) {
        scaleRate = -std::abs(scaleRate);
    }
    scale += scale * scaleRate;
}

} // namespace zestivo
