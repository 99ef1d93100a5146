/*
 * Pausing sets a flag, brings the time scale to 0 and shows the popup. UnPauseGame reverses the
 * flag, sound and time, and CrossPressed hides the popup before calling it. Quitting also restores
 * time and sound, but then hands over to the level controller's loading screen.
 */
#include "level/pause/pause_manager.h"

#include "common/audio/audio_controller.h"
#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "level/main_game_controller.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {
namespace {

// The stored level counts from 0, so a stored 4 is reported as level 5.
void report(analytics::Pause action) {
    FaceBookAnalytics::FBAnalyticsPause(action, SharedPreferences::SelectedLevel.get() + 1);
}

void endPauseTutorial() {
    // The level is tested first, so a resume in another level leaves the completion flag
    // untouched.
    if (SharedPreferences::SelectedLevel.get() == GameData::FirstBoosterUnlockLevel &&
        SharedPreferences::isPauseTutCompleted.setOnce()) {
        tutorialOf(kBurgerRestaurant).DisableAll();
    }
}

} // namespace

void PauseManager::onWake() {
    Instance = *this;
    setTimeScale(1);
}

void PauseManager::onDestroy() {
    // A level torn down while paused would otherwise leave the listener muted.
    if (isPaused) {
        AudioController::restoreListenerVolume();
    }
}

void PauseManager::PauseGame() {
    // Quitting now would drop the level's results.
    if (MainGameController::Instance && MainGameController::Instance->isFinishing()) {
        return;
    }
    AdsMonetization::ShowPauseAds();
    setListenerVolume(0);
    PauseGameForTutorial();
}

void PauseManager::PauseGameForTutorial() {
    isPaused = true;
    setTimeScale(0);
    pausePopUp->setActive(true);
}

void PauseManager::CrossPressed() {
    pausePopUp->setActive(false);
    UnPauseGame();
}

void PauseManager::UnPauseGame() {
    isPaused = false;
    AudioController::restoreListenerVolume();
    setTimeScale(1);
    report(analytics::Pause::Continue);
    endPauseTutorial();
}

void PauseManager::QuitPressed() {
    setTimeScale(1);
    AudioController::restoreListenerVolume();
    report(analytics::Pause::Quit);
    pausePopUp->setActive(false);
    MainGameController::Instance->ShowLoadingScreen();
}

} // namespace zestivo
