#pragma once

#include "data/game_data.h"
#include "level/serving/timer_ring.h"

namespace zestivo {

/// A ring that fills while a bought freeze lasts. Enabling the component starts it; it hides when it is full
/// or disabled.
class CountdownRing : public Component {
public:
    TimerRing ring;

    bool isTimerCompleted() const { return ring.isFull(); }
    void ResetTimerValues() { ring.reset(); }

protected:
    explicit CountdownRing(float seconds) : seconds_(seconds) {}

private:
    void onEnable() override { ResetTimerValues(); }
    void onFrame() override { ring.advance(seconds_); }
    void onDisable() override { ring.hide(); }

    float seconds_;
};

/// For the stopped level clock.
class TimerClock final : public CountdownRing {
public:
    TimerClock() : CountdownRing(GameData::NoOfSecondsToStopGameTimer) {}
};

/// For the customers' frozen patience.
class FreezeClock final : public CountdownRing {
public:
    FreezeClock() : CountdownRing(GameData::NoOfSecondsToFreezeCustomerPatience) {}
};

} // namespace zestivo
