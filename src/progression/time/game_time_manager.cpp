/*
 * Checks the device's date and, if it holds, moves the daily reward on. onWake notes the device
 * time, then starts a routine that either asks the time server first or goes straight to the
 * comparison. Each way ends in CalculateDayForReward and leaves its outcome in the static isTimeOk
 * and doneCalculatingTime. CalculateDayForReward reads isTimeOk, so the order in which the
 * routines set the one and call the other matters.
 */
#include "progression/time/game_time_manager.h"

#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/calendar.h"
#include "engine/system/web.h"
#include "progression/lives/init_script.h"
#include "progression/time/date_text.h"
#include "progression/time/reward_day.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr float kTimeoutSeconds = 10;
constexpr float kComparisonDelay = 1;

// A repeated call on the same day does not count twice. Next makes the reward claimable, so the
// following call gets StillDue; First, when repeated, sets the counter to 1 again.
void moveRewardDayOn(std::chrono::local_seconds now) {
    logError("time is looking good: {} can recive ?: {}", dayOfMonth(now), keys::CanReciveDailyReward.get());
    const RewardDates dates{.lastClaim = parseDateText(keys::DateForClaimReward.get()),
                            .nextDue = parseDateText(keys::DateForNextReward.get()),
                            .isClaimable = keys::CanReciveDailyReward.get()};
    switch (rewardDayOf(now, dates)) {
        case RewardDay::Next:
            logError("this is the continous reward day");
            keys::CanReciveDailyReward.set(true);
            keys::DailyRewardCounter.add(1);
            break;
        case RewardDay::First:
            logError("the first day to recive reward");
            keys::CanReciveDailyReward.set(true);
            keys::DailyRewardCounter.set(1);
            break;
        case RewardDay::AlreadyClaimed:
            logError("the Same day of recived reward");
            break;
        case RewardDay::StillDue:
            break;
    }
}

} // namespace

std::chrono::local_seconds GameTimeManager::GetLocalTime() {
    return localNow();
}

void GameTimeManager::CalculateDayForReward() {
    if (isTimeOk) {
        moveRewardDayOn(localNow());
    }
    // Set after a failed check too: it says that the check is over, not that it was passed.
    doneCalculatingTime = true;
}

void GameTimeManager::onWake() {
    if (!keepFirstCopy(instance, *this)) {
        return;
    }
    const bool canAskServer = !settings().timeServerUrl.empty() && isInternetReachable();
    systemtime_ = localNow();
    // With a server to ask, the time counts as wrong until the answer proves it right. Without
    // one, systemtime_ is compared with itself below, so it passes.
    isTimeOk = !canAskServer;
    doneCalculatingTime = false;
    start(canAskServer ? GetServertime() : CheckTimeTempering(systemtime_));
}

Routine GameTimeManager::GetServertime() {
    const WebRequest request(settings().timeServerUrl, kTimeoutSeconds);
    // The request lives in this routine's frame, so the lambda may refer to it for as long as the
    // wait lasts.
    co_await waitUntil([&request] { return request.isDone(); });

    const WebResponse& response = request.response();
    if (!request.succeeded()) {
        // In this order: an unchecked date earns no new day, and no warning either.
        CalculateDayForReward();
        logError("Errore accure: {}", response.error);
        isTimeOk = true;
        co_return;
    }
    const auto header = response.headers.find("date");
    // A missing header becomes empty text, which parseHttpDate turns into kEarliestDate, so the
    // comparison fails and no reward day is earned.
    const std::string_view date = header == response.headers.end() ? std::string_view() : header->second;
    logError("{} was response", date);
    co_await CheckTimeTempering(parseHttpDate(date));
}

Routine GameTimeManager::CheckTimeTempering(std::chrono::local_seconds servertime) {
    co_await waitSeconds(kComparisonDelay);
    // Only the dates have to match: 08:00 against 21:00 of the same day passes, but 23:59 against
    // 00:01 of the next does not.
    if (isSameDate(systemtime_, servertime)) {
        logError("Time is looking good.");
        isTimeOk = true;
    } else {
        logError("System time is not correct set you current time to : {}this is system time: {}",
                 toDateText(servertime), toDateText(systemtime_));
    }
    CalculateDayForReward();
}

void GameTimeManager::onAppQuit() {
    InitScript::storeDateOfExit();
    // The selected level goes out one higher than it is stored.
    FaceBookAnalytics::FBAnalyticsQuitGame(
        activeSceneName(), keys::coinsCount.get(), keys::diamondsCount.get(), InitScript::lifes(),
        keys::HighestLevelUnlocked.get(), keys::SelectedLevelOrg.get() + 1, keys::SelectedRestaurant.get(0));
}

} // namespace zestivo
