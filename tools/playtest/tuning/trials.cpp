#include "playtest/tuning/trials.h"

#include <algorithm>
#include <ranges>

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
/// Campaigns differ in what they have earned by a level; the plays take these in turn.
constexpr double kWealth[] = {0.88, 1, 1, 1.1};
/// A tenth of a second from the door, which is more than passes between two looks.
constexpr float kAlmostOutX = 9.4f;

void acceptTrialData(const Trial& trial) {
    loadDefaultGameData();
    const RestaurantPlan& plan = planOf(trial.restaurant);
    PlistDataVariables data = *levelDataOf(trial.restaurant);
    data.plistTargets[trial.level] = plan.levels[trial.level].targets;
    data.plistTargetAmount[trial.level] = targetAmounts(trial.restaurant, trial.level, kOutOfReach);
    data.kitchen.assign(plan.prices.begin(), plan.prices.end());
    acceptLevelData(trial.restaurant, std::move(data));
}

void openKitchen(const Trial& trial, int coins) {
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
    while (const std::optional<ItemState> upgrade = affordableUpgrade(trial.level, coins)) {
        coins -= *upgrade->price;
        storeUpgrade(trial.restaurant, *upgrade);
    }
    GameData::InitCookingTimers();

    TargetHandler::SetTarget2();
    const int time = TargetHandler::time;
    MainGameController::gameTimer = time == kNoTarget ? GameData::UnlimitedTime : static_cast<float>(time);
    loadScene(sceneNameOf(trial.restaurant));
}

bool isRoomAllButEmpty() {
    return std::ranges::all_of(presentCustomers(), [](const Handle<CustomerController>& customer) {
        return customer->object().localPosition.x > kAlmostOutX;
    });
}

int currentScore() {
    return scoreOf(TargetHandler::get(), currentTally());
}

} // namespace

int Findings::scoreAt(double share) const {
    return scores[std::min(static_cast<std::size_t>(share * static_cast<double>(scores.size())),
                           scores.size() - 1)];
}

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
    amounts.front() = scoreTarget;
    return amounts;
}

Findings runTrial(const Trial& trial, int plays, std::uint64_t seed) {
    Findings findings;
    int coins = 0;
    for (int play = 0; play < plays; ++play) {
        GameRun game({.seed = seed + play});
        openKitchen(trial, static_cast<int>(trial.coins * kWealth[play % std::size(kWealth)]));
        game.step(2);
        playUntil(game, trial.skill, [&findings] {
            if (isRoomAllButEmpty()) {
                findings.emptyRoomScores.insert(currentScore());
            }
            return *MainGameController::gameIsFinished;
        });
        findings.scores.push_back(currentScore());
        coins += currentTally().coins;
    }
    std::ranges::sort(findings.scores);
    findings.meanCoins = coins / plays;
    return findings;
}

} // namespace zestivo
