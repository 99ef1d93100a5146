/*
 * One clock, currentTimer_, runs through both stages: food is cooked at cookingTime and burnt at
 * cookingTime + burningTime. startOn() resets the clock and the flags and ties the food to its
 * cookware. From then on each frame goes to cook() or overcook(), which update the cookware and
 * call the derived class's hooks, until leaveCookware() ends it.
 */
#include "dishline/cook_timers/cook_timer.h"

#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "dishline/cookware/cookware.h"
#include "dishline/lessons.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

/// Food that was started during a tutorial outlasts the level.
constexpr float kTutorialBurningSeconds = 3600;

} // namespace

void CookTimer::startOn(Cookware& cookware, float secondsToBurn) {
    const bool cooksAtOnce = SharedPreferences::isFastCookingSelected.get();
    // At 0 the food is cooked in the first frame in which mayTurnCooked() agrees.
    cookingTime = cooksAtOnce ? 0 : GameData::DishCookingTime[restaurant_];
    burningTime = tutorialOf(restaurant_).isTutorialActive ? kTutorialBurningSeconds : secondsToBurn;
    isBurnProof_ = SharedPreferences::isBurnProofPanSelected.get();

    currentTimer_ = 0;
    isDishCooking = true;
    isDishCooked = false;
    isDishBurned = false;
    cookware_ = cookware;
    cookware.startCooking();
    setEnabled(true);
}

void CookTimer::leaveCookware() {
    if (cookware_) {
        cookware_->makeEmpty();
    }
    cookware_ = nullptr;
    isDishCooking = false;
    setEnabled(false);
}

void CookTimer::onFrame() {
    if (!cookware_ || isDishBurned) {
        return;
    }
    if (!isClockHeld()) {
        currentTimer_ += frameSeconds();
    }
    // Only one stage runs in a frame, so turnCooked() always comes before turnBurnt(), however
    // long the frame was.
    if (!isDishCooked) {
        cook();
    } else if (!isBurnProof_) {
        overcook();
    }
}

void CookTimer::cook() {
    cookware_->greenBar.advance(cookingTime);
    if (currentTimer_ < cookingTime || !mayTurnCooked()) {
        return;
    }
    logInfo("dish cooked");
    // A tutorial may have kept it waiting, which must not count towards burning.
    currentTimer_ = cookingTime;
    isDishCooking = false;
    isDishCooked = true;
    cookware_->showCooked();
    turnCooked();
}

void CookTimer::overcook() {
    cookware_->redBar.advance(burningTime);
    // With 4 seconds to cook and 5 to burn, food burns when the clock reads 9. The clock can pass
    // that mark while the tutorial protects the food, which then burns in the first frame after
    // the protection ends.
    if (currentTimer_ < cookingTime + burningTime || tutorialProtectsFood(restaurant_)) {
        return;
    }
    logInfo("dish burned");
    isDishBurned = true;
    SharedPreferences::BurnedDishes.add(1);
    cookware_->showBurnt();
    turnBurnt();
}

} // namespace zestivo
