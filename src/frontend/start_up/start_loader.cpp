/*
 * Brings up the splash and leads on from it. Two things run side by side: the bar, which starts
 * filling when a clip event calls StartLoadingBar, and awaitData, which waits for the level data
 * and the time check. Only when both are done does onFrame play the ready state, whose events can
 * then bring up the buttons. Play and Story each close the clouds before they change what is
 * behind them.
 */
#include "frontend/start_up/start_loader.h"

#include <fmt/core.h>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/start_up.h"
#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "engine/widgets/widget.h"
#include "frontend/start_up/cloud_curtain.h"
#include "frontend/story/story_text_typing.h"
#include "progression/keys/level_progress.h"
#include "progression/time/game_time_manager.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

/// Fills the bar in one frame.
constexpr float kRevisitLoadingTime = 0.0001f;

constexpr float kBlinkSeconds = 0.1f;
constexpr int kShortestStare = 2;
constexpr int kLongestStare = 3;

} // namespace

// The flags start afresh at each enabling, so the splash can run again. loadedFirstTime is left
// alone, which is what makes a later visit short.
void StartLoader::onEnable() {
    canStartLoading_ = false;
    canLoadScene_ = false;
    called_ = false;
    showFill(0);
    playBtnHolder->setActive(false);
    bottomBtnbar->setActive(false);
    crabPlate->setActive(true);
    start(awaitData());
    start(blink());
}

void StartLoader::onFrame() {
    if (canStartLoading_ && loadingBar->fill() < 1) {
        // A loadingTime of 1 fills the bar in 2 seconds, since each frame adds its share of twice
        // that time.
        showFill(loadingBar->fill() + frameSeconds() / (2 * loadingTime));
    }
    // The bar stays full on later frames, so called_ keeps the state from being restarted on each
    // of them.
    if (loadingBar->fill() >= 1 && canLoadScene_ && !called_) {
        called_ = true;
        object().get<Animator>()->play(kReady);
    }
}

void StartLoader::showFill(float fill) {
    loadingBar->setFill(fill);
    percent->text = fmt::format("{:.0f}%", loadingBar->fill() * 100);
}

Routine StartLoader::awaitData() {
    if (loadedFirstTime) {
        loadingTime = kRevisitLoadingTime;
        canLoadScene_ = true;
        co_return;
    }
    co_await waitUntil(isLevelDataReady);
    checkForNewRestaurant();
    logError("passed the plist check");

    co_await waitUntil([] { return *GameTimeManager::doneCalculatingTime; });
    GameData::FinishedLoading = true;
    logError("passed the time calculation test");
    canLoadScene_ = true;
    loadedFirstTime = true;
}

/// A player who has won the last level before the Indian restaurant gets its first level opened, once.
void StartLoader::checkForNewRestaurant() {
    const int lastStatus =
        keys::restaurantAndLevels(kBurgerRestaurant, levelCountOf(kBurgerRestaurant) - 1).get();
    const std::string flag(preferences::getText(keys::NewResUnlockedAlready.name));
    logError("1 is {}", lastStatus);
    logError("2 is {}", flag);
    // The flag works in reverse: a stored false means that the restaurant has already been
    // handled. A status no higher than kOpenLevel means that the last burger level is still unwon.
    if (lastStatus <= kOpenLevel || keys::NewResUnlockedAlready.isStoredFalse()) {
        return;
    }
    logError("here 2 and {}", flag);
    keys::NewResUnlockedAlready.set(false);
    const IntKey firstLevel = keys::restaurantAndLevels(kIndianRestaurant, 0);
    // A level with nothing stored counts as locked through the default. One that is already open
    // or won keeps its status, and no popup appears.
    if (firstLevel.get(kLockedLevel) == kLockedLevel) {
        firstLevel.set(kOpenLevel);
        newrespopup->setActive(true);
    }
}

Routine StartLoader::blink() {
    while (true) {
        chefEyesClose->setActive(true);
        co_await waitSeconds(kBlinkSeconds);
        chefEyesClose->setActive(false);
        // The upper bound is exclusive, hence the added one: the eyes stay open for 2 or 3 whole
        // seconds.
        co_await waitSeconds(static_cast<float>(randomInt(kShortestStare, kLongestStare + 1)));
    }
}

void StartLoader::DisableUiElements() {
    bottomBtnbar->setActive(true);
    playBtnHolder->setActive(true);
}

void StartLoader::CheckForCrab() {
    // Does nothing until the Play button is up, so the loading display never goes before there is
    // something to replace it.
    if (playBtnHolder->isActive()) {
        loadingObj->setActive(false);
        crabPlate->setActive(false);
    }
}

void StartLoader::PlayBtnPressed() {
    start(enterWorld());
}

Routine StartLoader::enterWorld() {
    cloudCurtain::play(*cloudHolder, cloudCurtain::kClosing);
    co_await waitSeconds(cloudCurtain::kClosedAfterSeconds);
    // The screens change places only now, 1.5 seconds after the closing began, so that the clouds
    // hide the swap.
    worldScreen->setActive(true);
    object().parent()->setActive(false);
    cloudCurtain::play(*cloudHolder, cloudCurtain::kOpening);
    logError("completed this corrutine");
}

void StartLoader::StoryBtnPressed() {
    start(enterStory());
}

Routine StartLoader::enterStory() {
    cloudCurtain::play(*cloudHolder, cloudCurtain::kClosing);
    co_await waitSeconds(cloudCurtain::kClosedAfterSeconds);
    loadScene(StoryTextTyping::kSceneName);
}

void StartLoader::RateBtnClicked() {
    openAddress(GameDataUniversalPlugin::Instance->packageURL);
}

void StartLoader::LikeBtnClicked() {
    openAddress(GameDataUniversalPlugin::Instance->facebookUrl);
}

} // namespace zestivo
