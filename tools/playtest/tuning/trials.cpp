/*
 * Plays a level many times with a simulated player, and records the score and coins at each moment
 * when it could have ended. For each play runTrial starts a GameRun with its own seed, openKitchen
 * puts the progress, level data and upgrades into the game's static state, and playUntil calls
 * back into a lambda that watches the room. As the score target is out of reach, the same plays
 * can tell afterwards how the level would have ended with a lower one, which is what the Findings
 * methods work out.
 */
#include "playtest/tuning/trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

#include "common/choice.h"
#include "data/game_data.h"
#include "data/level_data.h"
#include "data/shared_preferences.h"
#include "data/start_up.h"
#include "engine/scene/scenes.h"
#include "level/controller/level_score.h"
#include "level/serving/customer_choice.h"
#include "playtest/game_run.h"
#include "playtest/player/level_player.h"
#include "playtest/player/saved_games.h"
#include "playtest/player/shopping.h"
#include "playtest/tuning/level_plans.h"

namespace zestivo {
namespace {

constexpr int kOutOfReach = 100'000;
constexpr int kLongestGapSeconds = 5;
/// A level that brings a new dish lets nobody in until the first customer has had it.
constexpr int kIntroductionSeconds = 20;
/// Campaigns differ in what they have earned by a level, and so some buy an upgrade later than planned;
/// the plays take these in turn.
constexpr int kUpgradesBehind[] = {1, 0, 0, 0};
/// A tenth of a second from the door, which is more than passes between two looks.
constexpr float kAlmostOutX = 9.4f;

// Changes a copy of the loaded level data and hands that over, so the defaults have to be loaded
// first. Without prices in the plan, the kitchen keeps the loaded ones.
void acceptTrialData(const Trial& trial) {
    loadDefaultGameData();
    const RestaurantPlan& plan = planOf(trial.restaurant);
    PlistDataVariables data = *levelDataOf(trial.restaurant);
    data.plistTargets[trial.level] = plan.levels[trial.level].targets;
    data.plistTargetAmount[trial.level] = targetAmounts(trial.restaurant, trial.level, kOutOfReach);
    if (!plan.prices.empty()) {
        data.kitchen.assign(plan.prices.begin(), plan.prices.end());
    }
    acceptLevelData(trial.restaurant, std::move(data));
}

// The scene is loaded last, when the progress, level data, upgrades and clock are all in place.
void openKitchen(const Trial& trial, int upgrades) {
    const int globalLevel = globalLevelOf(trial.restaurant, trial.level);
    skipStoryAndLessons();
    winLevelsBefore(globalLevel);
    Choice::selectedRestaurant = trial.restaurant;
    Choice::selectedLevel = trial.level;
    SharedPreferences::SelectedRestaurant.set(trial.restaurant);
    SharedPreferences::SelectedLevelOrg.set(trial.level);
    SharedPreferences::SelectedLevel.set(globalLevel);
    acceptTrialData(trial);

    if (trial.isFullyUpgraded) {
        upgradeFully(trial.restaurant);
    }
    // Upgrades are stored one at a time, because each choice depends on those already in the
    // kitchen.
    for (int bought = 0; bought < upgrades; ++bought) {
        // The largest int stands in for the purse, so that no price holds an upgrade back.
        const std::optional<ItemState> upgrade =
            affordableUpgrade(trial.level, std::numeric_limits<int>::max());
        if (!upgrade) {
            throw std::runtime_error(fmt::format("level {} of {} cannot have {} upgrades", trial.level + 1,
                                                 sceneNameOf(trial.restaurant), upgrades));
        }
        storeUpgrade(trial.restaurant, *upgrade);
    }
    GameData::InitCookingTimers();

    TargetHandler::SetTarget2();
    const int time = TargetHandler::time;
    MainGameController::gameTimer = time == kNoTarget ? GameData::UnlimitedTime : static_cast<float>(time);
    loadScene(sceneNameOf(trial.restaurant));
}

// An empty list of customers also counts, as all_of is true of nothing.
bool isRoomAllButEmpty() {
    return std::ranges::all_of(presentCustomers(), [](const Handle<CustomerController>& customer) {
        return customer->object().localPosition.x > kAlmostOutX;
    });
}

int currentScore() {
    return scoreOf(TargetHandler::get(), currentTally());
}

} // namespace

// Needs sorted scores and at least one play. With 40 plays, 0 gives the lowest score and 0.5 the
// one at index 20; 1 would give index 40, and is held to 39, the highest.
int Findings::scoreAt(double share) const {
    return scores[std::min(static_cast<std::size_t>(share * static_cast<double>(scores.size())),
                           scores.size() - 1)];
}

// Takes the coins at the first ending in each play that meets the target, or at the last ending if
// none does. With endings at 300, 500 and 800, a target of 450 takes the coins at 500, and one of
// 900 those at 800.
int Findings::meanCoinsWith(int target) const {
    int coins = 0;
    for (const std::vector<Ending>& play : endings) {
        const auto end =
            std::ranges::find_if(play, [target](const Ending& ending) { return ending.score >= target; });
        coins += end == play.end() ? play.back().coins : end->coins;
    }
    return coins / static_cast<int>(endings.size());
}

// Ten customers and a new dish make 11 * 5 + 20 = 75 seconds.
int timeLimitOf(int restaurant, int level) {
    const auto customers = static_cast<int>(GameData::ordersOf(restaurant, level).size());
    return (customers + 1) * kLongestGapSeconds +
           (introducesDish(restaurant, level) ? kIntroductionSeconds : 0);
}

std::vector<int> targetAmounts(int restaurant, int level, int scoreTarget) {
    std::vector<int> amounts;
    for (const auto word : std::views::split(planOf(restaurant).levels[level].targets, '+')) {
        const bool isTime = std::string_view(word.begin(), word.end()) == "time1";
        amounts.push_back(isTime ? timeLimitOf(restaurant, level) : 0);
    }
    // Overwrites whatever the loop put first, so a plan has to name its score target before any
    // time limit.
    amounts.front() = scoreTarget;
    return amounts;
}

Findings runTrial(const Trial& trial, int plays, std::uint64_t seed) {
    Findings findings;
    for (int play = 0; play < plays; ++play) {
        GameRun game({.seed = seed + play});
        // A trial with 5 upgrades is played with 4, 5, 5 and 5, and then from the start again.
        const int behind = kUpgradesBehind[play % std::size(kUpgradesBehind)];
        openKitchen(trial, std::max(trial.upgrades - behind, 0));
        game.step(2);
        std::vector<Ending>& endings = findings.endings.emplace_back();
        playUntil(game, trial.skill, [&findings, &endings] {
            if (isRoomAllButEmpty()) {
                findings.emptyRoomScores.insert(currentScore());
                // The room can stay empty over many looks, and these add one ending as long as the
                // score stands still.
                if (endings.empty() || endings.back().score != currentScore()) {
                    endings.push_back({currentScore(), currentTally().coins});
                }
            }
            return *MainGameController::gameIsFinished;
        });
        findings.scores.push_back(currentScore());
        // Added without a condition, so that every play has an ending for meanCoinsWith to fall
        // back on.
        endings.push_back({currentScore(), currentTally().coins});
    }
    std::ranges::sort(findings.scores);
    return findings;
}

} // namespace zestivo
