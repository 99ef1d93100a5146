/*
 * Sorts today into one of four reward states; the due day is tested before the last claim, so it
 * wins when both match.
 */
#include "progression/time/reward_day.h"

#include "progression/time/date_text.h"

namespace zestivo {

RewardDay rewardDayOf(std::chrono::local_seconds now, const RewardDates& dates) {
    if (dayOfMonth(now) == dayOfMonth(dates.nextDue)) {
        return dates.isClaimable ? RewardDay::StillDue : RewardDay::Next;
    }
    return isSameDate(now, dates.lastClaim) ? RewardDay::AlreadyClaimed : RewardDay::First;
}

} // namespace zestivo
