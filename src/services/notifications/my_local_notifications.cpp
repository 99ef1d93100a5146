/*
 * Schedules the reminders that bring a player back: a general one with a random cooking message,
 * and one about the daily reward. All of them pass through schedule, which adds the title and
 * drops delays that are not positive. The title and message are filled in by onFirstFrame, before
 * it calls SetNotif. Pause events then lead to further scheduling, while focus events clear what
 * is pending.
 */
#include "services/notifications/my_local_notifications.h"

#include <array>

#include "data/shared_preferences.h"
#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/calendar.h"
#include "services/outside/notification_service.h"
#include "services/outside/outside.h"

namespace zestivo {
namespace {

using namespace std::chrono_literals;

// Converted to seconds without loss: 15 hours are 54000 and the 20 minutes below are 1200.
constexpr std::chrono::seconds kDailyDelay = 15h;
constexpr std::chrono::seconds kWaitingRewardDelay = 20min;

constexpr Color kDailyAccent{0, 0, 0.7f, 0.4f};
constexpr Color kNextRewardAccent{0, 1, 0, 0.05f};
constexpr Color kWaitingRewardAccent{0, 0.2f, 0, 0.02f};

constexpr std::array kDailyMessages{
    "Cook like you are a BEST CHEF!\n"
    "Did you ever visit our new \U0001F60D Zestivo? Come on! Let's open the game, you will be cooking like a "
    "\U0001F468\u200D\U0001F373 Super Chef.",

    "Upgrade the kitchenware!\n"
    "Hey there! Upgrade the kitchen in a smart order to win more levels quickly!",

    "Listen! Try Tasty Cooking Recipes!\n"
    "Fry up the tasty \U0001F354 Burgers and \U0001F355 Pizza to test your chef talents",

    "Win the heart of a Hungry Customers!\n"
    "Have you ever tried the tasty recipes? \U0001F496 Just put apron and cook delicious food! Customers are "
    "eagerly waiting to taste",

    "Get Big Combos and Surprise\n"
    "Let's have a chance to win big \U0001F6CD\uFE0F surpise and Combos while showing your skills....Get "
    "Ready!",

    "Retry all Levels!\n"
    "Hey Friends! Have you completed the \U0001F373 Zestivo Levels? If no! Then amazing chance you can avail "
    "now! Retry now....",
};

const char* GetTextForLocalNotification() {
    return kDailyMessages[randomInt(0, static_cast<int>(kDailyMessages.size()))];
}

unsigned dayOfMonth(std::chrono::local_seconds moment) {
    // Cuts the moment down to its whole local day, because a calendar date can be built only from
    // days.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(moment));
    return static_cast<unsigned>(date.day());
}

} // namespace

void MyLocalNotifications::onWake() {
    if (keepFirstCopy(instance, *this)) {
        keepAcrossScenes(object());
    }
}

void MyLocalNotifications::onFirstFrame() {
    // Picked once for this object, so later calls of SetNotif repeat the same message.
    textMessage_ = GetTextForLocalNotification();
    gameTitle_ = SharedPreferences::GameTitle.get();
    SetNotif();
}

void MyLocalNotifications::SetNotif() {
    if (instance) {
        // Clears everything pending, not just the general reminder, so repeated calls do not pile
        // up copies.
        outside().notifications->cancelAll();
        instance->schedule(kDailyDelay, instance->textMessage_, kDailyAccent);
    }
}

// The argument is ignored, so both gaining and losing focus clear the reminders.
void MyLocalNotifications::onAppFocus(bool) {
    outside().notifications->cancelAll();
}

void MyLocalNotifications::onAppPause(bool) {
    SetDailyRewardNotif();
}

void MyLocalNotifications::SetDailyRewardNotif() const {
    const std::chrono::local_seconds now = localNow();
    const std::chrono::local_seconds due = nextRewardDate();
    logInfo("Current day is :{}", dayOfMonth(now));
    logInfo("Next reward day is : {}", dayOfMonth(due));

    // A reward that can already be collected gets the short 20-minute reminder, and the return
    // keeps the one for the next reward from being added.
    if (SharedPreferences::CanReciveDailyReward.get()) {
        schedule(kWaitingRewardDelay, "Oh! You Just Forgot To Collect Your Daily Reward",
                 kWaitingRewardAccent);
        return;
    }
    logInfo("Day for reward ");
    // Only a reward due on another day of the month is announced. At 21:00 on the 14th with the
    // reward due at 00:00 on the 15th, the delay is 10800 seconds.
    if (dayOfMonth(now) != dayOfMonth(due)) {
        logInfo("Setting Daily Reward Notif for : {} s", (due - now).count());
        schedule(due - now, "Oh! You Forgot To Collect Your Daily Reward", kNextRewardAccent);
    }
}

void MyLocalNotifications::schedule(std::chrono::seconds delay, std::string message, Color accent) const {
    // A due date that has passed gives a negative delay, and nothing is scheduled for it.
    if (delay > 0s) {
        outside().notifications->schedule(
            {.delay = delay, .title = gameTitle_, .message = std::move(message), .accent = accent});
    }
}

void LifeNotification::onAppPause(bool paused) {
    // Acts only on going into the background, not on coming back, and only while a lives holder
    // exists.
    if (paused && hasLivesHolder()) {
        MyLocalNotifications::SetNotif();
    }
}

} // namespace zestivo
