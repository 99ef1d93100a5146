#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace zestivo {

/// Schedules the two reminders that call the player back: a daily one, and one for the daily reward.
/// The first copy lasts the whole run.
class MyLocalNotifications final : public Component {
public:
    static inline Published<MyLocalNotifications> instance;

    /// When the next daily reward is due; long ago if that is not known.
    std::function<std::chrono::local_seconds()> nextRewardDate;

    /// Cancels every notification and schedules the daily reminder again. Safe without a copy.
    static void SetNotif();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onAppFocus(bool focused) override;
    void onAppPause(bool paused) override;
    void SetDailyRewardNotif() const;
    void schedule(std::chrono::seconds delay, std::string message, Color accent) const;

    std::string textMessage_;
    std::string gameTitle_;
};

/// Schedules the daily reminder again as the game goes to the background. That cancels everything else, so
/// it has to be created before MyLocalNotifications, which then adds the reward's reminder.
class LifeNotification final : public Component {
public:
    std::function<bool()> hasLivesHolder;

private:
    void onAppPause(bool paused) override;
};

} // namespace zestivo
