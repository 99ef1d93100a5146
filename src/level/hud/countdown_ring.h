#pragma once

#include "data/game_data.h"
#include "engine/scene/component.h"

namespace zestivo {

class Image;

/// A ring that fills while a bought freeze lasts. Enabling the component starts it; it hides when it is full
/// or disabled. It works without its pictures too.
class CountdownRing : public Component {
public:
    Handle<Image> TimerImage;
    Handle<Object> Outline;
    bool isTimerCompleted = false;

    void ResetTimerValues();

protected:
    explicit CountdownRing(float seconds) : seconds_(seconds) {}

private:
    void onEnable() override { ResetTimerValues(); }
    void onFrame() override;
    void onDisable() override { show(false); }
    void show(bool shown);

    float seconds_;
    float fill_ = 0;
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
