/*
 * Fills the result popups from stored progress and the controller's totals as they are shown, and
 * leads the player out of the level. Continue, replay and upgrade end in the controller's
 * ShowLoadingScreen; the last two first leave a flag in SceneRequest. A loss is also counted in
 * the popup's first frame, and a run of losses starts a routine that advises an upgrade.
 */
#include "level/popups/result_popups.h"

#include "common/audio/audio_controller.h"
#include "common/popups/animation_ending_event.h"
#include "common/scene_request.h"
#include "common/tutorial_gate.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/motion/tween.h"
#include "engine/system/device.h"
#include "engine/widgets/widget.h"
#include "level/main_game_controller.h"
#include "progression/upgrades/kitchen_items.h"
#include "services/ads/ads_monetization.h"

namespace zestivo {
namespace {

constexpr int kLossCountThatSuggestsUpgrade = 3;
constexpr float kMusicVolumeAfterLoss = 0.7f;
constexpr Vec3 kUpgradeBeckon{0.2f, 0.2f, 0.2f};
constexpr float kUpgradeBeckonSeconds = 1.5f;

bool hasOpened() {
    return AnimationEndingEvent::isanimationFinished;
}

void openResult(Text& levelNumber, Text& coins) {
    SharedPreferences::isGameCompleted.set(true);
    // The stored level counts from 0, so a stored 11 reads "Level 12".
    levelNumber.text = "Level " + std::to_string(SharedPreferences::SelectedLevel.get() + 1);
    coins.text = std::to_string(*MainGameController::totalMoneyMade);
}

void openStorePage() {
    openAddress(std::string(SharedPreferences::packageURL.get()));
}

/// Not before the kitchen screen of the level's restaurant takes presses, so that it never opens dead.
bool canOfferUpgrades() {
    return canShopInKitchen(SharedPreferences::SelectedRestaurant.get());
}

} // namespace

void GameOverButtonControl::FreeGemsBtn() {
    AdsMonetization::showVideoFor(video_reward::kGems);
}

void GameOverButtonControl::FreeCoinsBtn() {
    AdsMonetization::showVideoFor(video_reward::kCoins);
}

void GameOverButtonControl::RateBtn() {
    SharedPreferences::RateUs.set(true);
    openStorePage();
}

void WinPopup::onEnable() {
    using namespace SharedPreferences;
    openResult(*levelNumber, *CoinsCount);
    const int earnedStars = restaurantAndLevels(SelectedRestaurant.get(), SelectedLevelOrg.get()).get();
    for (int star = 0; star < std::ssize(stars); ++star) {
        // With 2 stars earned, elements 0 and 1 are shown and element 2 is hidden, whatever state
        // the scene gave them.
        stars[star]->setActive(star < earnedStars);
    }
    GemsCount->text = std::to_string(*MainGameController::totalGemsMade);
    MedalCount->text = MainGameController::isMedalCollected ? "1" : "0";
}

void WinPopup::onContinueBtn() {
    if (hasOpened()) {
        MainGameController::Instance->ShowLoadingScreen();
    }
}

void WinPopup::RateUsClicked() {
    if (hasOpened()) {
        openStorePage();
    }
}

void GameOverPopup::onEnable() {
    setTimeScale(1);
    AdsMonetization::CacheApplovinRewardedAds();
    openResult(*levelNumber, *CoinsCount);
    // Clears a replay request from an earlier loss, so that continuing from this popup is not
    // taken for a replay.
    SceneRequest::FromGameOverPanel = false;
    KitchenUpgradeBtn->setActive(canOfferUpgrades());
}

// Not as it is shown: it shows again after a look at the kitchen upgrades, which is no second loss.
void GameOverPopup::onFirstFrame() {
    const bool isRunOfLosses = SharedPreferences::gameLoosCounter.add(1) >= kLossCountThatSuggestsUpgrade;
    // While upgrades cannot be offered the count is not reset here, so the advice is put off
    // rather than dropped.
    if (isRunOfLosses && canOfferUpgrades()) {
        SceneRequest::OpenKitchenUpgrade = true;
        // Restarting at 1 rather than 0 means that two more losses, counted as 2 and 3, reach the
        // threshold again.
        SharedPreferences::gameLoosCounter.set(1);
        start(adviseUpgrade());
    }
}

Routine GameOverPopup::adviseUpgrade() {
    co_await waitUntil(hasOpened);
    tutorialOf(kBreakfastRestaurant).ShowGameOverMessage();
    // Asked after ShowGameOverMessage, so that a tutorial message it has just brought on counts
    // and the chef gives way.
    chef->setActive(!isAnyTutorialActive());
}

void GameOverPopup::onFrame() {
    punchScale(*KitchenUpgradeBtn, kUpgradeBeckon, kUpgradeBeckonSeconds);
}

void GameOverPopup::onContinueBtn() {
    if (hasOpened()) {
        AudioController::SetBackgroundMusicVolumn(kMusicVolumeAfterLoss);
        MainGameController::Instance->ShowLoadingScreen();
    }
}

void GameOverPopup::onReplayBtn() {
    // onContinueBtn makes the same test, but without this one an early tap would leave the replay
    // flag set for a later plain continue.
    if (hasOpened()) {
        SceneRequest::FromGameOverPanel = true;
        onContinueBtn();
    }
}

void GameOverPopup::onUpgradeBtn() {
    if (hasOpened() && canOfferUpgrades()) {
        SceneRequest::OpenKitchenUpgrade = true;
        onContinueBtn();
    }
}

void GameOverTarget::onEnable() {
    using Reason = MainGameController::GameOverReason;
    std::string& text = object().get<Text>()->text;
    switch (*MainGameController::gameoverReason) {
        case Reason::COINS:
            text = "Did not get the Target Coins.";
            break;
        case Reason::LIKES:
            text = "Did not complete the Likes from Customers.";
            break;
        case Reason::DISHES:
            text = "Did not complete the Number of Dishes.";
            break;
        // The other reasons, such as TIME or BURN, keep the text that the object already carries.
        default:
            break;
    }
}

} // namespace zestivo
