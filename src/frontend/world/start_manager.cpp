#include "frontend/world/start_manager.h"

#include "common/audio/audio_controller.h"
#include "common/popups/popup.h"
#include "common/scene_request.h"
#include "common/world_tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/widgets/widget.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"
#include "progression/keys/level_progress.h"

// Coming up, and the road from a restaurant to a level. The menu is in start_manager_menu.cpp.

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr float kFollowUpDelay = 0.7f;
/// The return from this global level is kept free of the achievement lesson.
constexpr int kLevelWithoutAchievementLesson = 1;

void clearBoosterChoices() {
    for (const FlagKey& chosen :
         {keys::isBurnProofPanSelected, keys::isCandiesSelected, keys::isCupCakeSelected,
          keys::isFastCookingSelected, keys::isDoubleProfitSelected}) {
        chosen.set(false);
    }
}

bool isKeyLessonDue() {
    return keys::CanShowFirstMedalMissingTutorial.get() || keys::canShowMedalTutorial.get();
}

/// The kitchen screen shows the restaurant of the last level, and not the latest open one that is chosen now.
bool isKitchenJustPlayedFull() {
    return keys::IsKitchenFullyUpgraded[keys::SelectedRestaurant.get()].get();
}

} // namespace

void StartManager::onWake() {
    instance = *this;
    setTimeScale(1);
    AudioController::currentSoundScene = AudioController::GameStart;
    AudioController::SetBackgroundMusicVolumn(1);
}

void StartManager::onEnable() {
    if (keys::ShowPolicyPopup.get() && keys::PolicyPopupApear.get()) {
        show(privacyPopup);
    }
    SetKeysBar();
    keys::isTimerStopped.set(false);
    showSoundSettings();
}

void StartManager::onFirstFrame() {
    lockLevelsOnFirstRun();
    clearBoosterChoices();
    if (!keys::HasGameEnded.get()) {
        start(FallingAnimExtened());
    } else if (!keys::EndGamePopupDisplayed.get()) {
        show(congratsPopup);
    }
}

/// Opens at most one popup that the last level has made due.
Routine StartManager::FallingAnimExtened() {
    co_await waitSeconds(kFollowUpDelay);
    if (worldTutorial().isTutorialActive) {
        co_return;
    }
    if (keys::NewResUnlocked.get()) {
        OpenKeyInfoPopup();
    } else if (ShowAchievementTutorial() || isKeyLessonDue()) {
        co_return;
    } else if (SceneRequest::OpenKitchenUpgrade && !isKitchenJustPlayedFull()) {
        show(upgradeKitchenPopup);
    }
}

bool StartManager::ShowAchievementTutorial() {
    WorldTutorialGate& tutorial = worldTutorial();
    const bool isDue = !tutorial.isTutorialActive && !isAnyPopupOpen() &&
                       keys::LastWonLevel.get() != kLevelWithoutAchievementLesson &&
                       keys::FirstAchievement.get() >= 1 && !keys::AchievementTutorial.get();
    if (isDue) {
        menuTimer_.stop();
        settingsBtn->get<Animator>()->play(kMenuUnfolds);
        tutorial.ShowThisTutorial(WorldTutorialGate::kAchievementStep);
        tutorial.isAchievTutorialActive = true;
    }
    return isDue;
}

void StartManager::show(const Handle<Object>& popup) {
    if (popup) {
        popup->setActive(true);
    }
}

void StartManager::chooseRestaurant(int resIndex) {
    selectedresIndex = resIndex;
    selectedRestaurant = GameData::restaurantUnlockOrder.at(resIndex);
}

void StartManager::SetKeysBar() {
    lUR = keys::latestUnlockedRestaurant.get();
    lURIndex = unlockIndexOf(lUR);
    chooseRestaurant(lURIndex);
    medalTxt->text = keyTally(lUR);
}

void StartManager::OpenKeyInfoPopup() {
    show(madelInfoPopup);
}

void StartManager::OpenSelectedRestaurant(int resIndex) {
    chooseRestaurant(resIndex);
    keys::SelectedRestaurant.set(selectedRestaurant);
    show(levelsPopup);
}

void StartManager::SelectedLevel(int currentLevel) {
    PlayButtonSound();
    // The restaurant too, because the tutorial chooses a level without going through the level list.
    keys::SelectedRestaurant.set(selectedRestaurant);
    keys::SelectedLevelOrg.set(currentLevel);
    keys::SelectedLevel.set(globalLevelOf(selectedRestaurant, currentLevel));
    if (keys::restaurantAndLevels(selectedRestaurant, currentLevel).get() == kLockedLevel) {
        logError("Garbage value at level status : {} level: {}", *selectedRestaurant, currentLevel);
        return;
    }
    selectedLevel = currentLevel;

    // Off first, so that it parses this level's targets however the last popup went away.
    targetHandler->setEnabled(false);
    targetHandler->setEnabled(true);
    show(levelInfoPopup);
    const int time = TargetHandler::time;
    MainGameController::gameTimer = time == kNoTarget ? GameData::UnlimitedTime : static_cast<float>(time);
}

void StartManager::ConfirmStartButtonPressed() {
    PlayButtonSound();
    if (worldTutorial().isTutorialActive) {
        return;
    }
    releaseUnusedAssets();
    SceneRequest::SceneToBeLoaded = std::string(sceneNameOf(selectedRestaurant));
    show(loadingSplash);
}

} // namespace zestivo
