#pragma once

#include <chrono>

#include "engine/scene/component.h"

namespace zestivo {

/// Holds the device's date against a web server's whenever the start scene loads, and moves the daily reward
/// on unless the two differ. It also notes when the player quits.
class GameTimeManager final : public Component {
public:
    static inline Published<GameTimeManager> instance;
    /// The dates agree, or there was no server to ask.
    static inline RunLocal<bool> isTimeOk;
    static inline RunLocal<bool> doneCalculatingTime;

    static std::chrono::local_seconds GetLocalTime();
    static void CalculateDayForReward();

private:
    void onWake() override;
    void onAppQuit() override;

    Routine GetServertime();
    Routine CheckTimeTempering(std::chrono::local_seconds servertime);

    std::chrono::local_seconds systemtime_;
};

} // namespace zestivo
