/*
 * Fills a ring by each frame's share of its running time and hides it, with its outline, once the
 * fill reaches 1. ResetTimerValues() empties it and starts it again.
 */
#include "level/hud/countdown_ring.h"

#include "engine/core/clock.h"
#include "engine/widgets/widget.h"

namespace zestivo {

void CountdownRing::ResetTimerValues() {
    isTimerCompleted = false;
    fill_ = 0;
    show(true);
}

void CountdownRing::onFrame() {
    if (!isTimerCompleted) {
        fill_ += frameSeconds() / seconds_;
        isTimerCompleted = fill_ >= 1;
        show(!isTimerCompleted);
    }
}

void CountdownRing::show(bool shown) {
    // The image and the outline are both optional, and the timing runs on without them.
    if (TimerImage) {
        TimerImage->setFill(fill_);
        TimerImage->object().setActive(shown);
    }
    if (Outline) {
        Outline->setActive(shown);
    }
}

} // namespace zestivo
