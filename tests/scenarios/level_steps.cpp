/*
 * Carries out the steps that level tests share. openLevel records the chosen level both in the
 * saved preferences and in the static Choice before it loads the scene, and the other helpers then
 * step the game until something shows or a time limit passes. The cooking helpers tap points from
 * the breakfast layout, so they need that kitchen to be open.
 */
#include "level_steps.h"

#include "common/choice.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/start_up.h"
#include "engine/scene/scenes.h"
#include "level/main_game_controller.h"
#include "scenes/kitchens/kitchen_layout.h"
#include "support/world_steps.h"

namespace zestivo {
namespace {

const KitchenLayout& breakfast() {
    return kitchenLayoutOf(kBreakfastRestaurant);
}

} // namespace

void LevelScenario::openLevel(int level, const LevelTargets& targets, int restaurant) {
    skipStoryAndLessons();
    SharedPreferences::isStopedForRes[restaurant].set(true);
    SharedPreferences::SelectedRestaurant.set(restaurant);
    SharedPreferences::SelectedLevelOrg.set(level);
    SharedPreferences::SelectedLevel.set(globalLevelOf(restaurant, level));
    Choice::selectedRestaurant = restaurant;
    Choice::selectedresIndex = unlockIndexOf(restaurant);
    Choice::selectedLevel = level;
    loadDefaultGameData();
    // The test's targets and timer come after the defaults, so that they are written last, and
    // before the scene is loaded. A level without a time target gets the unlimited time.
    TargetHandler::set(targets);
    MainGameController::gameTimer =
        targets.time == kNoTarget ? GameData::UnlimitedTime : static_cast<float>(targets.time);
    loadScene(sceneNameOf(restaurant));
    step(3);
}

std::string LevelScenario::textAt(std::string_view pathEnd) {
    return shownText(*findByPath(pathEnd)).value();
}

void LevelScenario::waitFor(std::string_view pathEnd, double seconds) {
    if (!stepUntil([&] { return isShown(pathEnd); }, seconds)) {
        throw std::runtime_error(std::string(pathEnd) + " was never shown");
    }
}

void LevelScenario::pressTwice(std::string_view pathEnd) {
    waitFor(pathEnd);
    stepSeconds(0.5);
    // Taken before the first press, which may hide or move the widget. The second tap lands on
    // that point whatever is there by then.
    const Vec2 point = picturePoint(*findByPath(pathEnd));
    press(pathEnd);
    tapAndLetGo(point);
}

void LevelScenario::tapAndLetGo(Vec2 point) {
    down(point);
    step();
    up();
    step();
}

bool LevelScenario::reachesWorldScreen() {
    return stepUntil([] { return activeSceneName() == kStartSceneName; }, 3);
}

void LevelScenario::fryEgg() {
    tapAndLetGo(breakfast().main.itemBox->at);
}

void LevelScenario::binBurntEgg() {
    fryEgg();
    // A failed assertion leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(stepUntil([] { return SharedPreferences::BurnedDishes.get() > 0; }));
    for (int taps = 0; taps < 2; ++taps) {
        tapAndLetGo(breakfast().main.pans.at[0]);
    }
}

bool LevelScenario::serveUntil(const std::function<bool()>& condition) {
    constexpr int kMostRounds = 200;
    // Slower than a double tap, which would throw the dish away.
    constexpr double kSecondsPerRound = 0.7;
    const KitchenLayout& kitchen = breakfast();
    for (int round = 0; round < kMostRounds; ++round) {
        fryEgg();
        tapAndLetGo(kitchen.dressings.front().at);
        // Pans come before plates, so an egg that is done can reach a plate and be served in the
        // same round. At 0.7 seconds each, 200 rounds wait about 140 seconds before giving up.
        for (const Slots* slots : {&kitchen.main.pans, &kitchen.main.plates, &kitchen.drinks.cups}) {
            for (const Vec2 slot : slots->at) {
                tapAndLetGo(slot);
            }
        }
        if (stepUntil(condition, kSecondsPerRound)) {
            return true;
        }
    }
    return false;
}

} // namespace zestivo
