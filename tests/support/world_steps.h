#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/shared_preferences.h"
#include "engine/scene/scenes.h"
#include "playtest/game_run.h"
#include "playtest/sight.h"
#include "progression/keys/level_progress.h"

// The steps that whole-game scenarios share on their way from the launch to a level.

namespace zestivo {

/// Stores a player who has seen the story and every lesson, and has won nothing. Call it before the first
/// frame.
inline void skipStoryAndLessons() {
    namespace keys = SharedPreferences;
    for (const FlagKey& seen :
         {keys::isStoryFinished, keys::DirectToGamePlay, keys::TargetTutForFirstTime,
          keys::isUpgradeTutCompleted, keys::isLikesTutCompleted, keys::isRes08SideDishTutDone,
          keys::AchievementTutorial, keys::NotAgainCall, keys::FBPoupatStart}) {
        seen.set(true);
    }
    for (const KeyFamily<FlagKey>& steps :
         {keys::isResTutorialCompleted, keys::TutLevelScreen, keys::TutRes03, keys::TutRes05}) {
        for (int step = 0; step < steps.size; ++step) {
            steps[step].set(true);
        }
    }
    keys::canShowWelcomeMessage.set(false);
    keys::FirstTimePlay.set(false);
    lockLevelsOnFirstRun();
}

/// Stores the levels before this global one as won with three stars and their keys, and that one as open.
inline void winLevelsBefore(int globalLevel) {
    namespace keys = SharedPreferences;
    for (int won = 0; won < globalLevel; ++won) {
        const RestaurantInfo& restaurant = restaurantAt(won);
        keys::restaurantAndLevels(restaurant.number, won - restaurant.firstLevel).set(3);
        keys::isMedalCollected[won].set(true);
    }
    const RestaurantInfo& latest = restaurantAt(globalLevel);
    if (globalLevel < kGlobalLevels) {
        keys::restaurantAndLevels(latest.number, globalLevel - latest.firstLevel).set(kOpenLevel);
    }
    keys::latestUnlockedRestaurant.set(latest.number);
    keys::HighestLevelUnlocked.set(globalLevel);
    keys::Medals.set(globalLevel);
}

/// Waits until the clouds have parted over the world screen.
inline void awaitWorldScreen(GameRun& game) {
    ASSERT_TRUE(game.stepUntil([] { return findByPath("WorldScreen") && !findByPath("CloudHolder"); }));
}

/// From the launch, over the splash.
inline void goToWorldScreen(GameRun& game) {
    game.pressWhenReady("PlayBtnHolder/PlayBtn");
    awaitWorldScreen(game);
}

/// Where the restaurant in front stands, in pixels of the picture.
inline constexpr Vec2 kFrontRestaurant{667, 400};

/// From the world screen to the popup of a level, counted from 0, of the restaurant in front.
inline void openLevelPopup(GameRun& game, int level) {
    game.tap(kFrontRestaurant);
    game.stepSeconds(0.5);
    game.press("LevelsLine/" + std::to_string(level));
    game.stepSeconds(0.5);
}

/// From the level popup into its kitchen.
inline void startChosenLevel(GameRun& game) {
    game.press("LevelSelectPopup/Bg/PlayBtn");
    ASSERT_TRUE(game.stepUntil([] { return activeSceneName() != kStartSceneName; }));
}

} // namespace zestivo
