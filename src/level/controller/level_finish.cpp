/*
 * Ends a level in two stages. The first runs in one frame: it judges the level, stores the result
 * and starts a routine. That routine then spreads the sounds, waits and popup over the next
 * seconds, working from the verdict and takings kept as members. While the upgrades screen
 * replaces the result popup, a saved key remembers which popup to bring back.
 */
#include "level/controller/level_finish.h"

#include "common/audio/audio_controller.h"
#include "common/popups/animation_ending_event.h"
#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/display/camera.h"
#include "engine/motion/tween.h"
#include "engine/system/preferences.h"
#include "level/controller/level_boosters.h"
#include "level/controller/level_results.h"
#include "level/controller/panels.h"
#include "level/set_active.h"
#include "progression/achievements/achievement_table.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

constexpr float kCelebrationSeconds = 3.5f;
constexpr float kClosingSeconds = 1.5f;
constexpr float kBeforeWinPopupSeconds = 0.5f;
constexpr float kPopupSlideSeconds = 1;
constexpr float kBeforeRatingSeconds = 0.02f;
constexpr Vec3 kScreenCentre{kPictureWidth / 2, kPictureHeight / 2, 0};

// What "UpgradeClicked" holds
constexpr int kCameFromLosePopup = 0;
constexpr int kCameFromWinPopup = 1;

// Turns a positive count into a flag and clears the count, so a second call changes nothing until
// countWaitingAchievements() has stored a new one.
void handOverAchievements() {
    if (prefs::AchievementsGotNow.get() > 0) {
        prefs::forAchievements.set(true);
        prefs::AchievementsGotNow.set(0);
    }
}

} // namespace

// Call once per level: it does not test hasBegun_ itself, and a second run would bank the coins
// again.
void LevelFinish::begin() {
    hasBegun_ = true;
    prefs::isgameOver.set(true);
    LevelBoosters::ResetAllBoosters();
    setActiveIfAny(game_.pauseBtn, false);
    // The result is stored in this frame's commit, so that a game closed during the celebration keeps it.
    // Only the popup waits to tell it.
    isWon_ = isTargetAchieved();
    takings_ = isWon_ ? storeWin(game_) : storeLoss(game_);
    game_.start(processGameFinish());
}

Routine LevelFinish::processGameFinish() {
    if (isWon_) {
        playSfx(game_.winSfx);
        setActiveIfAny(game_.AnimSnow, true);
        co_await waitSeconds(kCelebrationSeconds);
    }
    // Counts losses and wins alike, as both branches come through here; followUpWin() measures the
    // rating period with it.
    const int levelsFinished = prefs::gameLoosCounter.add(1);
    handOverAchievements();
    playSfx(game_.timeEndSfx);
    co_await waitSeconds(kClosingSeconds);

    setActiveIfAny(game_.blackScreen, true);
    prefs::isPatienceFreezed.set(true);
    if (isWon_) {
        if (game_.currentLevel == 0) {
            tutorialOf(kBreakfastRestaurant).ShowLastMessageOnLevelComplete();
        }
        co_await waitSeconds(kBeforeWinPopupSeconds);
        playSfx(game_.winSfx);
        // Overwrites totalMoneyMade, which currentTally() reads as the coins made, so it must come
        // after the verdict and the storing in begin(). With double profit, 100 coins made become
        // 200 here.
        showTakings(takings_);
        co_await waitUntil(
            [] { return !tutorialOf(kBreakfastRestaurant).isShowing(TutorialGate::kLevelCompleteStep); });
    } else {
        AudioController::SetBackgroundMusicVolumn(0);
        playSfx(game_.loseSfx);
        showTakings(takings_);
    }
    // Without a tutorial message, a win gets here after 3.5 + 1.5 + 0.5 = 5.5 seconds and a loss
    // after 1.5.
    showResultPopup(isWon_ ? panels::kWin : panels::kLose);
    preferences::save();

    if (prefs::PopupAlreadyCalled.setOnce()) {
        co_await DoSbrStuffAndAds(isWon_, levelsFinished);
    }
}

Routine LevelFinish::DoSbrStuffAndAds(bool isWon, int levelsFinished) {
    while (!AnimationEndingEvent::isanimationFinished) {
        co_await nextFrame();
    }
    co_await waitRealSeconds(kBeforeRatingSeconds);
    // Another ending animation may have begun during the short wait; the follow-up is then
    // dropped, not postponed.
    if (!AnimationEndingEvent::isanimationFinished) {
        co_return;
    }
    if (isWon) {
        followUpWin(levelsFinished);
    } else if (game_.currentLevel > 0) {
        AdsMonetization::ShowGameOverAds();
    }
}

void LevelFinish::followUpWin(int levelsFinished) const {
    const int period = prefs::RateCounter.get(0);
    // A period of 0 turns the prompt off and must be ruled out before the remainder is taken. With
    // a period of 5, a win that is the tenth finished level qualifies, whether the nine before it
    // were won or lost.
    const bool isRatingDue = period > 0 && levelsFinished % period == 0 && !prefs::RateUs.get();
    const bool isPastFirstLevel = game_.currentLevel > 0;
    if (isRatingDue && game_.canvas && (prefs::CanRate.get() || isPastFirstLevel)) {
        if (!prefs::CanRate.get()) {
            logError("Inside RateUS Popup Counter can rate no");
        }
        loadTemplate("Sbr_RatePopUp").create(*game_.canvas);
    } else if (isPastFirstLevel) {
        AdsMonetization::ShowAdsAtGameWin();
    }
}

void LevelFinish::openUpgrades() {
    for (const std::string_view name : {panels::kLose, panels::kWin}) {
        if (const Handle<Object> popup = game_.panel(name); popup && popup->isSelfActive()) {
            prefs::UpgradeClicked.set(name == panels::kWin ? kCameFromWinPopup : kCameFromLosePopup);
            popup->setActive(false);
        }
    }
    setActiveIfAny(game_.UpgradeKitchenPopup, true);
}

// Any stored value but kCameFromWinPopup brings back the lose popup.
void LevelFinish::closeUpgrades() {
    setActiveIfAny(game_.UpgradeKitchenPopup, false);
    showResultPopup(prefs::UpgradeClicked.get() == kCameFromWinPopup ? panels::kWin : panels::kLose);
}

void LevelFinish::countWaitingAchievements() {
    prefs::AchievementsGotNow.set(countCollectableAchievements());
}

void LevelFinish::showResultPopup(std::string_view name) const {
    if (const Handle<Object> popup = game_.panel(name)) {
        popup->setActive(true);
        moveTo(*popup, kScreenCentre, kPopupSlideSeconds);
    }
}

void LevelFinish::playSfx(Sound sound) const {
    if (const Handle<AudioSource> source = game_.object().get<AudioSource>(); source && sound) {
        source->playOneShot(sound);
    }
}

} // namespace zestivo
