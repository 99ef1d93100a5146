/*
 * Plays the running level by looking at the kitchen and doing one thing at a time. playUntil
 * drives a Shift until the level is over, the caller's test holds or the frame limit is passed;
 * playLevel uses it for a whole level and then gathers the result. A turn first tries to answer a
 * popup or lesson, then to cook, and otherwise lets the game run on. coveredSince_ ties these
 * together: once a station cannot be pressed, the next turn looks for a button to press.
 */
#include "playtest/player/level_player.h"

#include <fmt/core.h>

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "level/controller/level_score.h"
#include "level/controller/panels.h"
#include "level/serving/customer_choice.h"
#include "playtest/game_run.h"
#include "playtest/player/cook.h"
#include "playtest/player/screens.h"
#include "playtest/sight.h"
#include "progression/keys/level_progress.h"

namespace zestivo {
namespace {

constexpr int kFramesBetweenLooks = 5;
/// No level lasts this long, and nothing covers a station for this long.
constexpr long kMostFramesInLevel = 600 * GameRun::kFramesPerSecond;
constexpr long kMostFramesCovered = 10 * GameRun::kFramesPerSecond;

bool isShown(std::string_view panel) {
    const Handle<Object> popup = MainGameController::Instance->panel(panel);
    return popup && popup->isSelfActive();
}

std::map<std::string, int> openOrders() {
    std::map<std::string, int> orders;
    for (const Handle<CustomerController>& customer : presentCustomers()) {
        for (const std::string& code : customer->customerOrder) {
            ++orders[code];
        }
    }
    return orders;
}

/// One player's turn at one level.
class Shift {
public:
    Shift(GameRun& game, const Skill& skill)
        : game_(game), skill_(skill), hand_(game, skill), kitchen_(skill.noticeSeconds) {}

    /// Looks, and does one thing or waits a moment.
    void act() {
        // The look comes even while the hand must rest, so that the delays for noticing things
        // start on time.
        kitchen_.look();
        if (!hand_.isFree() || !(answerScreen() || cook())) {
            // This steps to the next multiple of kFramesBetweenLooks: from frame 12 by 5 - 2 = 3
            // to 15, and from 15 by a full 5. It cannot be 0, which would leave the loop standing
            // still.
            game_.step(kFramesBetweenLooks - game_.frames() % kFramesBetweenLooks);
        }
    }

    std::map<std::string, int> served;

private:
    bool answerScreen() {
        // Screens matter when time stands still, a lesson is active or a wanted station was out of
        // reach. Otherwise the turn is left to cooking.
        if (timeScale() > 0 && !isAnyTutorialActive() && !coveredSince_) {
            return false;
        }
        const Handle<Object> prompt = findPrompt();
        const Handle<Object> button = prompt ? prompt : findWayOut();
        return button && make({.target = button});
    }

    bool cook() {
        const bool isOpen = timeScale() > 0 && !MainGameController::gameIsFinished;
        const std::optional<Gesture> gesture = isOpen ? nextGesture(kitchen_, skill_) : std::nullopt;
        if (!gesture) {
            // Nothing is wanted now, so no station counts as covered, and a later failure starts
            // its own count.
            coveredSince_.reset();
            return false;
        }
        if (make(*gesture)) {
            return true;
        }
        // Repeated failures keep the frame of the first one, so the limit measures one unbroken
        // spell. A press that lands ends the spell.
        coveredSince_ = coveredSince_.value_or(game_.frames());
        if (gesture->target && game_.frames() - *coveredSince_ > kMostFramesCovered) {
            // Throws, saying what lies over it.
            game_.press(*gesture->target);
        }
        return false;
    }

    bool make(const Gesture& gesture) {
        const int soldBefore = SharedPreferences::SoldDishes.get();
        // The orders have to be read before the press, since it may remove the served one.
        const std::map<std::string, int> before = openOrders();
        if (!hand_.make(gesture)) {
            return false;
        }
        coveredSince_.reset();
        // A customer could also leave during the frames of a press, so a drop in orders counts
        // just when a dish was sold. If M goes from 2 to 1, served gains one M; a code that is
        // gone reads as 0 in after.
        if (SharedPreferences::SoldDishes.get() > soldBefore) {
            std::map<std::string, int> after = openOrders();
            for (const auto& [code, count] : before) {
                if (after[code] < count) {
                    ++served[code];
                }
            }
        }
        return true;
    }

    GameRun& game_;
    const Skill& skill_;
    Hand hand_;
    KitchenView kitchen_;
    /// The frame since which the stations that it wants have been out of reach.
    std::optional<long> coveredSince_;
};

} // namespace

bool isLevelRunning() {
    return MainGameController::Instance && !SharedPreferences::isGameCompleted.get();
}

std::map<std::string, int> playUntil(GameRun& game, const Skill& skill, const std::function<bool()>& isDone) {
    // A level must already be loaded: the kitchen view that the shift builds reads the controller
    // in its constructor.
    if (!MainGameController::Instance) {
        throw std::runtime_error("there is no level to play in " + activeSceneName());
    }
    Shift shift(game, skill);
    // The limit runs from this call, so a level that is taken over halfway gets the full span as
    // well.
    const long lastFrame = game.frames() + kMostFramesInLevel;
    while (isLevelRunning() && !isDone()) {
        if (game.frames() > lastFrame) {
            throw std::runtime_error(
                fmt::format("level {} does not end", MainGameController::Instance->currentLevel + 1));
        }
        shift.act();
    }
    return shift.served;
}

LevelResult playLevel(GameRun& game, const Skill& skill) {
    double seconds = sceneSeconds();
    const LevelResult left = MainGameController::Instance ? shownResult() : LevelResult{};
    // The test serves as a hook before each turn and returns false, so it does not end the play.
    // It keeps seconds up to date until the game is finished, and the time spent on the closing
    // screens is left out.
    std::map<std::string, int> served = playUntil(game, skill, [&seconds] {
        seconds = MainGameController::gameIsFinished ? seconds : sceneSeconds();
        return false;
    });
    // A quit that was pressed before may still take the game out of the level.
    LevelResult result = MainGameController::Instance ? shownResult() : left;
    // shownResult knows neither the time nor the dishes by code, so both are filled in here.
    result.seconds = seconds;
    result.served = std::move(served);
    return result;
}

// The controller must exist, as it is read without a test. The win popup has to be on show still,
// or the play counts as lost.
LevelResult shownResult() {
    const int restaurant = MainGameController::Instance->selectedRes;
    const int level = MainGameController::Instance->CurrentLevelOrg;
    const bool won = isShown(panels::kWin);
    // Double profit has doubled the total by now, but not what it is judged by.
    Tally tally = currentTally();
    // The coins are replaced before scoreOf gets the tally, so the score and the reported coins
    // rest on the same sum.
    tally.coins = MainGameController::moneyMade + MainGameController::tipEarned;
    return {.restaurant = restaurant,
            .level = level,
            .won = won,
            .stars = won ? SharedPreferences::restaurantAndLevels(restaurant, level).get() : 0,
            .key = hasKey(restaurant, level),
            .score = scoreOf(TargetHandler::get(), tally),
            .coins = tally.coins,
            .dishes = tally.dishes,
            .likes = tally.likes,
            .served = {}};
}

} // namespace zestivo
