#pragma once

#include <array>
#include <optional>

namespace zestivo {

/// What one day of the sequence pays.
struct DailyReward {
    int coins = 0;
    int gems = 0;
    /// All of one kind, which is drawn at the claim.
    int boosters = 0;
    const char* rewardClaimText;
};

inline constexpr int kRewardDays = 10;

/// From day 1.
inline constexpr std::array<DailyReward, kRewardDays> kDailyRewards{{
    {.coins = 150, .rewardClaimText = "Congratulations You get 150 Coins."},
    {.coins = 200, .rewardClaimText = "Congratulations You get 200 Coins."},
    {.gems = 10, .rewardClaimText = "Congratulations You get 10 Gems."},
    {.coins = 250, .rewardClaimText = "Congratulations You get 250 Coins."},
    {.boosters = 2, .rewardClaimText = "Congratulations You get 2 Free Booster"},
    {.coins = 350, .rewardClaimText = "Congratulations You get 350 coins."},
    {.gems = 20, .rewardClaimText = "Congratulations You get 20 Gems."},
    {.coins = 500, .rewardClaimText = "Congratulations You get 500 Coins."},
    {.gems = 25, .rewardClaimText = "Congratulations You get 25 Gems."},
    {.coins = 1000, .gems = 10, .rewardClaimText = "Congratulations You get 1000 coins, 10 Gems."},
}};

constexpr const DailyReward& rewardOfDay(int day) {
    return kDailyRewards.at(day - 1);
}

/// How far along the sequence the player is.
struct RewardStreak {
    /// From 1: the day that can be claimed, or else the last one that was; 0 before the very first reward.
    int day = 0;
    bool isClaimable = false;

    bool hasClaimed(int someDay) const { return someDay < day || (someDay == day && !isClaimable); }
    bool operator==(const RewardStreak&) const = default;
};

RewardStreak storedRewardStreak();

/// Pays that day's reward and stores the claim. Returns the row of kBoosters that it gave, if any.
std::optional<int> payDailyReward(int day);

} // namespace zestivo
