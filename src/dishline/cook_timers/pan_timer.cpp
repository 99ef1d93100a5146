#include "dishline/cook_timers/pan_timer.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/cookware/cookware.h"
#include "dishline/food.h"
#include "level/main_game_controller.h"
#include "level/popups/show_burn_msg.h"

namespace zestivo {

/// How cooking in one restaurant's pans differs from the others.
struct PanTimerRules {
    int restaurant;
    float burningSeconds = 5;
    /// The tutorial's step that asks for the cooked item to be tapped.
    int cookedStep = 4;
    /// What a burnt item costs.
    int penaltyCoins = 0;
    /// A beginner's burnt food brings up a hint and stays off the lifetime count.
    bool isForBeginners = false;
    bool storesCookingTime = false;
};

namespace {

constexpr PanTimerRules kPanTimers[] = {
    {.restaurant = 0},
    {.restaurant = 2, .penaltyCoins = 10},
    {.restaurant = 4, .cookedStep = 3},
    {.restaurant = 5, .burningSeconds = 15, .isForBeginners = true, .storesCookingTime = true},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8},
};

} // namespace

PanTimer::PanTimer(int restaurant) : CookTimer(restaurant), rules_(rowOf(kPanTimers, restaurant)) {}

void PanTimer::onWake() {
    if (const Handle<Cookware> pan = object().getInParents<Cookware>()) {
        startOn(*pan, rules_.burningSeconds);
    }
    if (rules_.storesCookingTime) {
        SharedPreferences::DishCookingTime[rules_.restaurant].set(cookingTime);
    }
}

void PanTimer::takeOutOfPlay() {
    MainGameController::capOf(dishID).release();
    leaveCookware();
    object().destroyNow();
}

void PanTimer::turnCooked() {
    show(cookedLook);
    tutorialOf(rules_.restaurant).ShowThisTutorial(rules_.cookedStep);
}

void PanTimer::turnBurnt() {
    show(burntLook);
    ShowBurnMsg::reportBurnt(object());
    if (rules_.penaltyCoins > 0) {
        SharedPreferences::coinsCount.add(-rules_.penaltyCoins);
    }
    if (rules_.isForBeginners) {
        tutorialOf(rules_.restaurant).ShowFirstBurnDishTutorial(object().name());
    } else {
        SharedPreferences::totalDishesBurnt.add(1);
    }
}

void PanTimer::show(Sprite look) {
    if (const Handle<PictureRenderer> picture = object().get<PictureRenderer>()) {
        picture->sprite = look;
    }
    bounce(object());
}

} // namespace zestivo
