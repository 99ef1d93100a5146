#pragma once

#include <chrono>

namespace zestivo {

/// Where the player stands in the daily rewards.
struct RewardDates {
    std::chrono::local_seconds lastClaim;
    std::chrono::local_seconds nextDue;
    bool isClaimable = false;
};

/// What today means for the sequence of daily rewards.
enum class RewardDay {
    /// The next reward of the sequence comes due.
    Next,
    /// Today's reward came due earlier and has not been claimed yet.
    StillDue,
    /// The sequence begins at day 1.
    First,
    AlreadyClaimed,
};

/// Only the day of the month says whether the next reward is due, so the same day of a later month counts.
RewardDay rewardDayOf(std::chrono::local_seconds now, const RewardDates& dates);

} // namespace zestivo
