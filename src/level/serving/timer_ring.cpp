/*
 * Fills a dial by frame time and switches its image and outline to match.
 */
#include "level/serving/timer_ring.h"

#include "engine/core/clock.h"

namespace zestivo {

void TimerRing::reset() {
    setFill(0);
    show(true, false);
}

bool TimerRing::advance(float seconds) {
    if (isFull()) {
        return false;
    }
    // With frames of 0.1 seconds, a run of 2 seconds gains 0.05 each; a length of zero or less
    // fills the ring at once.
    setFill(seconds > 0 ? fill_ + frameSeconds() / seconds : 1);
    show(!isFull(), !isFull());
    return isFull();
}

void TimerRing::hide() {
    show(false, false);
}

void TimerRing::setFill(float fill) {
    fill_ = clamp01(fill);
    if (image) {
        image->setFill(fill_);
    }
}

void TimerRing::show(bool imageShown, bool outlineShown) {
    if (image) {
        image->object().setActive(imageShown);
    }
    if (outline) {
        outline->setActive(outlineShown);
    }
}

} // namespace zestivo
