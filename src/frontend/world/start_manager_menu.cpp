/*
 * Keeps the world screen's badges current on every frame and answers its menu buttons. A handler
 * shows a popup, calls a hook that may be unset, or starts a routine where the effect takes time:
 * folding the side menu, sliding the kitchen upgrades away, or going to the main menu behind the
 * clouds. The sound handlers flip a stored setting first and then have showSoundSettings bring the
 * pictures and the listener volume in line with it.
 */
#include "common/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/widgets/widget.h"
#include "frontend/start_up/cloud_curtain.h"
#include "frontend/world/start_manager.h"
#include "progression/store/store_manager.h"

// The side menu with its badges, and the buttons that open and close popups.

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

constexpr Vec3 kBadgePunch{0.3f};
constexpr float kBadgePunchSeconds = 1;

constexpr Vec3 kSlideTarget{-3000, 300, 0};
constexpr float kSlideSeconds = 2;
constexpr float kHiddenAfterSeconds = 1;

} // namespace

void StartManager::onFrame() {
    // The time check may end after the screen has come up, so this badge is kept up to date too.
    const bool isRewardDue = keys::CanReciveDailyReward.get();
    dailyRewardBadge->setActive(isRewardDue);

    // Calling an empty std::function throws, so the hook is tested first.
    const bool hasAchievement = collectableAchievements && collectableAchievements() > 0;
    const auto& [badge, companion] = AchievementIndication;
    badge->setActive(hasAchievement);
    // Lit for either reason: with a reward due and nothing to collect, it shows while the
    // achievements badge stays dark.
    companion->setActive(hasAchievement || isRewardDue);
    if (badge->isActive()) {
        punchScale(*badge, kBadgePunch, kBadgePunchSeconds);
    }
}

void StartManager::SettingButtonClicked() {
    settingsBtn->get<Animator>()->play(kMenuUnfolds);
    // Each click restarts the wait. With the default 5 seconds, clicks at 0 and 3 fold the menu at
    // 8; without this stop the first timer would fold it at 5.
    menuTimer_.stop();
    menuTimer_ = start(HideSideBtns());
}

Routine StartManager::HideSideBtns() {
    co_await waitSeconds(waittimeforsetting);
    settingsBtn->get<Animator>()->play(kMenuFolds);
}

void StartManager::DailyRewardBtnPressed() {
    show(dailyRewardPopup);
}

void StartManager::ShowAchievementsWindow() {
    PlayButtonSound();
    if (showAchievements) {
        showAchievements();
    }
}

void StartManager::StoreBtnClicked() {
    OpenSpecificStore(StoreManager::kBoostersTab);
}

void StartManager::OpenSpecificStore(int id) {
    PlayButtonSound();
    if (showStore) {
        showStore(id);
    }
}

void StartManager::KitchenUpgradesClicked() {
    PlayButtonSound();
    levelInfoPopup->setActive(false);
    show(upgradeKitchenPopup);
}

void StartManager::BackClicked() {
    PlayButtonSound();
    start(HideKitchenUpgradePop());
}

Routine StartManager::HideKitchenUpgradePop() {
    moveTo(*upgradeKitchenPopup, kSlideTarget, kSlideSeconds);
    // The slide lasts 2 seconds but the popup is hidden after 1, so the tween is still under way
    // and has to be stopped before the position is reset.
    co_await waitSeconds(kHiddenAfterSeconds);
    upgradeKitchenPopup->setActive(false);
    // Back in place for its next showing.
    stopTweens(*upgradeKitchenPopup);
    upgradeKitchenPopup->localPosition = Vec3(0);
}

void StartManager::ConfirmCrossButtonPressed() {
    PlayButtonSound();
    show(levelInfoPopup);
}

void StartManager::HomeBtnClicked() {
    start(DisableClouds());
}

Routine StartManager::DisableClouds() {
    cloudCurtain::play(*cloudHolder, cloudCurtain::kClosing);
    co_await waitSeconds(cloudCurtain::kClosedAfterSeconds);
    // Brought up only after the wait for the clouds to close, so that they cover the change.
    show(mainMenu);
    cloudCurtain::play(*cloudHolder, cloudCurtain::kOpening);
    co_await waitSeconds(cloudCurtain::kOpeningSeconds);
    object().setActive(false);
}

void StartManager::SoundController() {
    PlayButtonSound();
    keys::ISVolumeOff.set(!keys::ISVolumeOff.get());
    showSoundSettings();
    logInfo("audio button Clicked");
}

void StartManager::MusicController() {
    PlayButtonSound();
    keys::ISMusicOff.set(!keys::ISMusicOff.get());
    // Reads the value just flipped, so sounds stop only when the music goes off.
    if (keys::ISMusicOff.get()) {
        AudioController::StopAllSounds();
    }
    showSoundSettings();
}

void StartManager::showSoundSettings() {
    soundToggle.show(keys::ISVolumeOff.get());
    musicToggle.show(keys::ISMusicOff.get());
    // Only the volume key silences the listener; the music key just picks a picture here.
    setListenerVolume(keys::ISVolumeOff.get() ? 0 : 1);
}

void StartManager::Toggle::show(bool isOff) const {
    image->sprite = isOff ? off : on;
}

void StartManager::PlayButtonSound() {
    if (const float volume = keys::effectsVolumn.get(); volume != 0) {
        playSound(ButtonPressed, volume);
    }
}

} // namespace zestivo
