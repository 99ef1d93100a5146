/*
 * Spends the player's stock on boosters and runs each effect as a timed routine on the game. A
 * paid booster first passes through spend, and its routine then sets a stored key, waits and
 * clears it again. Other parts of the level read those keys: LevelClock, for one, watches
 * isTimerStopped.
 */
#include "level/controller/level_boosters.h"

#include "common/tags.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/scene/search.h"
#include "level/controller/panels.h"
#include "level/customers/candy_rain.h"
#include "level/hud/countdown_ring.h"
#include "level/main_game_controller.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

constexpr float kRefillSeconds = 1;
constexpr float kRainAfterRefillSeconds = 2;
constexpr float kTutorialPauseSeconds = 15;

// Reaches only the customers present at the time of the call.
void setRaining(bool raining) {
    for (const Handle<FallingCandyMain>& rain : findAllTagged<FallingCandyMain>(tags::kCustomer)) {
        rain->setEnabled(raining);
    }
}

void DisableCustomersCandies() {
    setRaining(false);
    for (const Handle<Object>& candy : findAllTagged(tags::kFallingCandy)) {
        candy->destroy();
    }
}

template <class Ring>
void showCountdown(const MainGameController& game, bool shown) {
    // A game object without this ring is accepted and simply shows no countdown.
    if (const Handle<Ring> ring = game.object().get<Ring>()) {
        ring->setEnabled(shown);
    }
}

} // namespace

void LevelBoosters::setUp() {
    showCountdown<TimerClock>(game_, false);
    showCountdown<FreezeClock>(game_, false);
}

void LevelBoosters::FreezeCustomerPatience() {
    if (spend(prefs::b_Candies, 1)) {
        StartCandies();
    }
}

void LevelBoosters::StartCandies() {
    game_.start(freezePatience());
}

void LevelBoosters::FillCustomerPatience() {
    if (spend(prefs::b_CupCakes, 1)) {
        game_.start(refillPatience());
    }
}

void LevelBoosters::FreezeTime() {
    if (spend(prefs::diamondsCount, GameData::NoOfGemsRequiredToStopTimer)) {
        game_.start(stopClock());
    }
}

// Starts no routine, so unlike stopClock it does not clear the key after a wait.
void LevelBoosters::PauseTimeDuringTutorial() {
    MainGameController::gameTimer += kTutorialPauseSeconds;
    prefs::isTimerStopped.set(true);
}

// Clears only the selections; the stocks stay as they are.
void LevelBoosters::ResetAllBoosters() {
    prefs::isBurnProofPanSelected.set(false);
    prefs::isCandiesSelected.set(false);
    prefs::isCupCakeSelected.set(false);
}

// Takes the amount only when it returns true. With a stock of 2 and a price of 3, the shop panel
// opens and the stock stays at 2.
bool LevelBoosters::spend(const IntKey& stock, int amount) const {
    if (game_.isFinishing()) {
        return false;
    }
    if (stock.get() < amount) {
        game_.showPanel(panels::kBuyBoosters);
        return false;
    }
    stock.add(-amount);
    return true;
}

Routine LevelBoosters::freezePatience() {
    setRaining(true);
    prefs::isPatienceFreezed.set(true);
    showCountdown<FreezeClock>(game_, true);

    co_await waitSeconds(GameData::NoOfSecondsToFreezeCustomerPatience);
    prefs::isCandiesSelected.set(false);
    // Patience stays frozen if the level is already finishing, and thaws otherwise.
    prefs::isPatienceFreezed.set(game_.isFinishing());
    showCountdown<FreezeClock>(game_, false);
    DisableCustomersCandies();
}

Routine LevelBoosters::refillPatience() {
    setRaining(true);
    // With nobody in the room there is no patience to fill, so the key stays false.
    prefs::isPatienceFilled.set(countTagged(tags::kCustomer) > 0);

    co_await waitSeconds(kRefillSeconds);
    prefs::isCupCakeSelected.set(false);
    prefs::isPatienceFilled.set(false);

    // The key is up for 1 second, but the candies fall for 3 in all.
    co_await waitSeconds(kRainAfterRefillSeconds);
    DisableCustomersCandies();
}

Routine LevelBoosters::stopClock() {
    MainGameController::gameTimer += GameData::NoOfSecondsToStopGameTimer;
    prefs::isTimerStopped.set(true);
    showCountdown<TimerClock>(game_, true);

    co_await waitSeconds(GameData::NoOfSecondsToStopGameTimer);
    prefs::isTimerStopped.set(false);
    showCountdown<TimerClock>(game_, false);
}

} // namespace zestivo
