/*
 * Walks from whatever screen is up to the world screen, a level's popup or its kitchen, the way a
 * player would. Every trip is a Journey with its own Goal: travel() looks at the screen, lets
 * takeStep() do one thing about it, runs some frames and looks again. Nothing is planned ahead, so
 * a popup or tutorial that comes up on the way is dealt with at the next look. The steps rely on
 * the order in which they are tried, since several buttons can be pressable at once.
 */
#include "playtest/player/navigator.h"

#include <fmt/core.h>

#include "common/popups/popup.h"
#include "common/world_tutorial_gate.h"
#include "data/shared_preferences.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "frontend/world/start_manager.h"
#include "frontend/world/world_scrolling.h"
#include "level/main_game_controller.h"
#include "playtest/game_run.h"
#include "playtest/player/level_player.h"
#include "playtest/player/screens.h"
#include "playtest/sight.h"

namespace zestivo {
namespace {

/// Long enough for a popup to open.
constexpr int kFramesBetweenPresses = 24;
// At 24 frames a look this gives up after at most 9600 frames of waiting, besides whatever the
// presses, drags and levels played on the way take.
constexpr int kMostLooks = 400;
/// A tutorial may come up this long after the screen that it explains.
constexpr int kLooksToSettle = 3;
constexpr float kScrollPixels = 200;

/// Where the player is headed; without a level, the world screen.
struct Goal {
    // Means something only when `level` is set.
    int restaurant = 0;
    std::optional<int> level{};
    // With it the level's popup is a stop on the way; without it the popup is the end.
    bool entersKitchen = false;
};

class Journey {
public:
    Journey(GameRun& game, const Goal& goal) : game_(game), goal_(goal) {}

    void travel() {
        for (int look = 0; look < kMostLooks; ++look) {
            // The kitchen ends the trip at once, but a goal screen has to be seen on three looks
            // in a row, in case a tutorial is still to come.
            if (isInGoalKitchen() || looksAtGoal_ >= kLooksToSettle) {
                return;
            }
            takeStep();
            // Stops waiting the moment the goal kitchen runs, so that no more of the level passes
            // before the caller gets it.
            for (int frame = 0; frame < kFramesBetweenPresses && !isInGoalKitchen(); ++frame) {
                game_.step();
            }
        }
        const std::string where =
            goal_.level ? fmt::format("level {}", globalLevelOf(goal_.restaurant, *goal_.level) + 1)
                        : "the world screen";
        throw std::runtime_error(fmt::format("found no way to {} in {}", where, activeSceneName()));
    }

private:
    // Does the first thing that applies. The level list has to come before findWayOut(), whose
    // "Bg/Close" would shut it; a list of another restaurant is meant to be shut that way.
    void takeStep() {
        // Only a look at the goal screen puts the count back, plus one. After two such looks a
        // prompt makes the next one count as the first again.
        const int looksBefore = std::exchange(looksAtGoal_, 0);
        hasBeenOutside_ = hasBeenOutside_ || !MainGameController::Instance;
        if (press(findPrompt())) {
            return;
        }
        if (MainGameController::Instance) {
            leaveKitchen();
        } else if (isAtGoalScreen()) {
            looksAtGoal_ = looksBefore + 1;
            if (goal_.entersKitchen && looksAtGoal_ >= kLooksToSettle) {
                // Starting over keeps travel() from ending at the popup, and gives the press three
                // more looks to work before it is repeated.
                looksAtGoal_ = 0;
                press("LevelSelectPopup/Bg/PlayBtn");
            }
        } else if (!press("PlayBtnHolder/PlayBtn") && !chooseFromList() && !press(findWayOut())) {
            chooseRestaurant();
        }
    }

    void leaveKitchen() {
        // Quit has to be tried before findWayOut(), which would press the pause popup's
        // "Bg/Resume" and go back into the level.
        if (press("Bg/Buttons/Continue") || press("PausePopup/Bg/Quit") || press(findWayOut())) {
            return;
        }
        // The very first level cannot be paused.
        if (isLevelRunning() && !press("PauseBtn") && !findByPath("Loading") && !findByPath("PauseBtn")) {
            // Stops with the result popup open, and a later look leaves that by its Continue.
            playLevel(game_);
        }
    }

    // True if it used up this look, be it by a press or only by scrolling nearer to the tile.
    bool chooseFromList() {
        if (!goal_.level || !findPressable("AllLevelsPopup/Bg/Close") ||
            Choice::selectedRestaurant != goal_.restaurant) {
            return false;
        }
        Object& tile = *findByPath(fmt::format("LevelsLine/{}", *goal_.level));
        if (isPressable(tile)) {
            return press(tile);
        }
        const Vec2 middle = picturePoint(tile.getInParents<ScrollView>()->object());
        // With the tile at y 500 and the middle of the view at 300, the drag goes from 300 to 100
        // and pulls the tile towards the middle. Later looks repeat it until the tile can be
        // pressed.
        const float towards = picturePoint(tile).y < middle.y ? kScrollPixels : -kScrollPixels;
        game_.drag(middle, middle + Vec2(0, towards));
        return true;
    }

    void chooseRestaurant() {
        if (!goal_.level || !isWorldClear()) {
            return;
        }
        // Only the sign counts: 2 presses the right arrow once, and the next looks work out the
        // rest from where the wheel stands by then.
        const int turns = unlockIndexOf(goal_.restaurant) - WorldScrolling::instance->currentPoint();
        if (turns == 0) {
            press(frontBuilding());
        } else {
            press(turns < 0 ? "Arrows/LeftBtn" : "Arrows/RightBtn");
        }
    }

    // A trip to the popup that begins in this very kitchen must leave it first, hence
    // `hasBeenOutside_`. isLevelRunning() comes before the controller is read.
    bool isInGoalKitchen() const {
        return goal_.level && (goal_.entersKitchen || hasBeenOutside_) && isLevelRunning() &&
               MainGameController::Instance->currentLevel == globalLevelOf(goal_.restaurant, *goal_.level);
    }

    bool isAtGoalScreen() const {
        if (worldTutorial().isTutorialActive) {
            return false;
        }
        if (!goal_.level) {
            return isWorldClear();
        }
        // The popup looks the same for every level, so the stored selection tells whether it is
        // the right one. Another level's popup is closed as any other.
        return SharedPreferences::SelectedLevel.get() == globalLevelOf(goal_.restaurant, *goal_.level) &&
               findPressable("LevelSelectPopup/Bg/PlayBtn");
    }

    // The holders are used in turn: with five of them, point 7 would be in holder 2. Needs the
    // world screen to be loaded.
    static Object& frontBuilding() {
        const WorldScrolling& wheel = **WorldScrolling::instance;
        return wheel.wIHolder[wheel.currentPoint() % WorldScrolling::kHolders].picture->object();
    }

    static bool isWorldClear() {
        return WorldScrolling::instance && WorldScrolling::instance->isRunning() &&
               isPressable(frontBuilding()) && !findByPath("CloudHolder");
    }

    bool press(std::string_view pathEnd) { return press(findPressable(pathEnd)); }

    // False if there is nothing to press, which lets callers chain their choices with `||`.
    bool press(const Handle<Object>& object) {
        if (!object || !pressTarget(*object)) {
            return false;
        }
        game_.press(*object);
        return true;
    }

    GameRun& game_;
    Goal goal_;
    int looksAtGoal_ = 0;
    /// So a kitchen that it finds itself in is one that the story or a tutorial has led it to.
    bool hasBeenOutside_ = false;
};

} // namespace

void goToWorld(GameRun& game) {
    Journey(game, {}).travel();
}

void goToLevelPopup(GameRun& game, int restaurant, int level) {
    Journey(game, {.restaurant = restaurant, .level = level}).travel();
}

void goToLevel(GameRun& game, int restaurant, int level) {
    Journey(game, {.restaurant = restaurant, .level = level, .entersKitchen = true}).travel();
}

// The level's popup must be open already. The last wait lets the upgrades close, so the caller
// finds the popup uncovered.
void buyUpgrade(GameRun& game, int itemId) {
    game.press("LevelSelectPopup/Bg/UpgradeBtn");
    game.step(kFramesBetweenPresses);
    game.pressWhenReady(fmt::format("Item{}", itemId));
    game.pressWhenReady("Details/UpgradeBtn");
    game.pressWhenReady("KitchenUpgrades/Bg/Continue");
    game.stepSeconds(Popup::kCloseSeconds);
}

} // namespace zestivo
