/*
 * Keeps the achievements up to date while its object is enabled, and handles the window's buttons.
 * Enabling marks and counts at once, then a routine repeats the marking at intervals. Collecting
 * pays first, then recounts, redraws the window and sends an icon flying. The static count is
 * shared with the badge, which shows while it is above zero.
 */
#include "progression/achievements/achievements_script.h"

#include "common/audio/audio_controller.h"
#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "progression/achievements/achievement_entry.h"
#include "progression/achievements/achievement_main_window.h"
#include "progression/achievements/achievement_table.h"
#include "progression/wallet/key_counter.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr float kRecheckSeconds = 15;
constexpr float kCloseSeconds = 0.8f;

} // namespace

void AchievementsScript::onEnable() {
    CheckIfAchievementAvailable();
    start(AchievementChecking());
}

void AchievementsScript::CheckIfAchievementAvailable() {
    logInfo("***CheckIfAchievementAvailable***");
    markReachedAchievements();
    const int waiting = countCollectableAchievements();
    CollectableAchievements = waiting;
    keys::CollectableAchievements.set(waiting);
    keys::AchievementsGotNow.set(waiting);
    if (waiting > 0) {
        keys::FirstAchievement.set(1);
    }
}

Routine AchievementsScript::AchievementChecking() {
    while (true) {
        // The wait comes first because onEnable() has just made a check.
        co_await waitSeconds(kRecheckSeconds);
        markReachedAchievements();
        window->redraw();
    }
}

void AchievementsScript::openAchievementWindow() {
    window->object().setActive(true);
}

void AchievementsScript::CollectButton(Handle<AchievementEntry> Reward) {
    // A second press on the same entry ends here, without another payment, sound or icon.
    if (!Reward->achievement.collect()) {
        return;
    }
    // The next goal on the same total may have been waiting for this one.
    CheckIfAchievementAvailable();
    FaceBookAnalytics::FBAnalyticsAchievement(Reward->achievement.name);

    window->HideTutorialArrow();
    window->redraw();
    AudioController::PlayEffect(*btnSound);
    flyReward(*Reward);
    // onCollected must hold a function, since calling an empty std::function throws.
    Reward->onCollected();
}

void AchievementsScript::flyReward(const AchievementEntry& entry) {
    const bool isCoins = entry.achievement.currency == wallet::Currency::Coins;
    // The reward is already paid by now. The KeyCounter gets its icon, target and flag before it
    // is enabled, so that it does not start with those of an earlier flight.
    KeyCounter& flight = *object().get<KeyCounter>();
    flight.keyImg = (isCoins ? flyingCoin : flyingDiamond).create(object());
    flight.keyImg->setPosition(entry.rewardImg->position());
    flight.playbtn = isCoins ? TargetCoinPosition : TargetDiamondPosition;
    flight.moveTobar = true;
    flight.setEnabled(true);
    flight.SetInitialState();
}

void AchievementsScript::closeAchievementWindow() {
    logInfo("Closed Achievements Window");
    window->HideTutorialArrow();
    closePopupOf(*window, kCloseSeconds);
}

void AchievementsBadge::onEnable() {
    // The badge makes its own count, so it need not wait for an AchievementsScript to be enabled.
    markReachedAchievements();
    AchievementsScript::CollectableAchievements = countCollectableAchievements();
}

void AchievementsBadge::onFrame() {
    badge->setActive(AchievementsScript::CollectableAchievements > 0);
}

} // namespace zestivo
