#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/shared_preferences.h"
#include "engine/scene/scenes.h"
#include "playtest/game_run.h"
#include "playtest/player/saved_games.h"
#include "playtest/sight.h"
#include "progression/keys/level_progress.h"

// The steps that whole-game scenarios share on their way from the launch to a level.

namespace zestivo {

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
