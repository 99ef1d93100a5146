#include "progression/daily_reward/daily_rewards.h"

#include <algorithm>

#include "engine/core/chance.h"
#include "progression/boosters/booster_table.h"
#include "progression/time/date_text.h"
#include "progression/time/game_time_manager.h"
#include "progression/wallet/wallet.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

/// The burn-proof pan, which comes before it in the table, is never a gift.
constexpr int kFirstGiftBooster = 1;

void storeClaim(int day) {
    const std::chrono::local_seconds now = GameTimeManager::GetLocalTime();
    // After the last day the counter starts again, and the claim's dates keep a second start that day from
    // paying the first day at once.
    keys::DailyRewardCounter.set(day == kRewardDays ? 0 : day);
    keys::DateForClaimReward.set(toDateText(now));
    keys::DateForNextReward.set(toDateText(now + std::chrono::days(1)));
    keys::CanReciveDailyReward.set(false);
}

} // namespace

RewardStreak storedRewardStreak() {
    const int counter = keys::DailyRewardCounter.get();
    if (keys::CanReciveDailyReward.get()) {
        return {.day = std::max(counter, 1), .isClaimable = true};
    }
    const bool hasFinished = counter == 0 && !keys::DateForClaimReward.get().empty();
    return {.day = hasFinished ? kRewardDays : counter};
}

std::optional<int> payDailyReward(int day) {
    const DailyReward& reward = rewardOfDay(day);
    storeClaim(day);
    wallet::earn(wallet::Currency::Coins, reward.coins);
    wallet::earn(wallet::Currency::Gems, reward.gems);
    if (reward.boosters == 0) {
        return std::nullopt;
    }
    const int drawn = randomInt(kFirstGiftBooster, static_cast<int>(kBoosters.size()));
    kBoosters[drawn].count.add(reward.boosters);
    return drawn;
}

} // namespace zestivo
