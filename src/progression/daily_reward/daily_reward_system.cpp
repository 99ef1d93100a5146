/*
 * Shows the reward sequence and pays the day that is due. The stored streak is the authority:
 * SetDailyRewardDetails copies it into shown_ and draws the cards, text and buttons from that
 * copy, while onFrame compares the two and redraws on a difference. A claim pays first, then
 * redraws, then plays its effects, and calls onClaimed last.
 */
#include "progression/daily_reward/daily_reward_system.h"

#include "common/popups/popup.h"
#include "engine/motion/tween.h"
#include "engine/system/audio.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"
#include "progression/time/game_time_manager.h"
#include "services/analytics/facebook_analytics.h"
#include "services/notifications/my_local_notifications.h"

namespace zestivo {
namespace {

constexpr Vec3 kDuePunch{0.2f, 0.2f, 1};
constexpr Vec3 kPaidPunch{1};
constexpr float kPunchSeconds = 1;

} // namespace

void DailyRewardSystem::onEnable() {
    SetDailyRewardDetails();
    onFrame();
}

void DailyRewardSystem::onFrame() {
    // The time check may end, and bring a new day, while the popup is open.
    warningBtn->setActive(!GameTimeManager::isTimeOk);
    if (storedRewardStreak() != shown_) {
        SetDailyRewardDetails();
    }
    if (shown_.isClaimable) {
        // A claimable streak has a day of at least 1, so the subtraction cannot go below the first
        // card.
        punchScale(days[shown_.day - 1].button->object(), kDuePunch, kPunchSeconds);
    }
}

void DailyRewardSystem::SetDailyRewardDetails() {
    shown_ = storedRewardStreak();
    for (int day = 1; day <= kRewardDays; ++day) {
        const Day& card = days[day - 1];
        const bool isDue = shown_.isClaimable && day == shown_.day;
        card.button->setInteractable(isDue);
        card.dueLook->setActive(isDue);
        // With day 4 due, days 1 to 3 count as claimed. Once it is paid, the streak stays at day 4
        // but is no longer claimable, so day 4 joins them.
        card.claimedLook->setActive(shown_.hasClaimed(day));
        if (isDue) {
            card.button->object().moveToLastSibling();
        }
    }
    // Day 0 has no reward, and rewardOfDay would throw on it, so the text and picture stay as they
    // were.
    if (shown_.day > 0) {
        rewardDiscription->text = rewardOfDay(shown_.day).rewardClaimText;
        RewardImage->sprite = days[shown_.day - 1].picture;
    }
    claimNow->setActive(shown_.isClaimable);
    comeBackNote->setActive(!shown_.isClaimable);
    closeBtn->setActive(!shown_.isClaimable);
}

void DailyRewardSystem::ClamButtonPressed() {
    // Reads the stored streak again instead of shown_, so a second press after a claim finds
    // nothing claimable and pays nothing.
    if (const RewardStreak streak = storedRewardStreak(); streak.isClaimable) {
        GiveRewardOfTheDay(streak.day);
    }
}

void DailyRewardSystem::GiveRewardOfTheDay(int day) {
    FaceBookAnalytics::FBAnalyticsDailyReward(day);
    // Must come before the redraw, which reads the claim that this call stores.
    const std::optional<int> booster = payDailyReward(day);
    MyLocalNotifications::SetNotif();
    SetDailyRewardDetails();

    const DailyReward& reward = rewardOfDay(day);
    if (reward.gems > 0) {
        punchScale(*gemPopImage, kPaidPunch, kPunchSeconds);
    }
    if (reward.coins > 0) {
        punchScale(*coinPopimage, kPaidPunch, kPunchSeconds);
    }
    if (booster) {
        // Has to follow the redraw, which set this image to the day's own picture; the booster
        // that was drawn replaces it.
        RewardImage->sprite = boosterPictures[*booster];
    } else {
        playSound(CoinCollectSound);
    }
    onClaimed();
}

void DailyRewardSystem::OnCloseBtnPressed() {
    closePopupOf(*this);
}

void DailyRewardSystem::openDailyRewardInfo() {
    dailyRewardInfo->setActive(true);
}

void DailyRewardSystem::CloseDailyRewardInfo() {
    dailyRewardInfo->get<Popup>()->close();
}

} // namespace zestivo
