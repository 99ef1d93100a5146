#pragma once

#include <optional>

#include "engine/core/clock.h"

namespace zestivo {

/// Tells the second of two quick taps from a first one.
class DoubleTap {
public:
    static constexpr float kWindowSeconds = 0.5f;

    /// On the real clock the window closes during a pause too.
    explicit DoubleTap(Clock clock = Clock::Real) : clock_(clock) {}

    /// Counts a tap. True when it completes a double tap; the tap after that is a first one again.
    bool tap() {
        const double now = runSeconds(clock_);
        const bool isSecond = firstTapAt_ && now - *firstTapAt_ < kWindowSeconds;
        firstTapAt_ = isSecond ? std::nullopt : std::optional(now);
        return isSecond;
    }

    void reset() { firstTapAt_.reset(); }

private:
    Clock clock_;
    std::optional<double> firstTapAt_;
};

} // namespace zestivo
