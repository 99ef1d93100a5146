/*
 * Fills in CookTimer's hooks for a meal on a tray, with the differences between the restaurants
 * kept as rows of kOvenTimers. bakeIn() raises the baking flag and starts the clock. Once the time
 * is up and the tutorial agrees, turnCooked() moves the tutorial on, lowers the flag and swaps the
 * raw meal for its baked form. The tray is looked up on the timer's own object at each use, so a
 * DishHolder must sit there whenever a hook runs.
 */
#include "dishline/cook_timers/oven_timer.h"

#include <span>

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/cookware/oven.h"
#include "dishline/lessons.h"
#include "dishline/menu_course.h"
#include "dishline/plates/dish_holder.h"
#include "level/popups/show_burn_msg.h"

namespace zestivo {

/// What a meal whose name contains `raw` becomes in the oven.
struct Recipe {
    const char* raw;
    const char* baked;
    /// Otherwise it goes by the name of the baked template, which then is its order code.
    bool keepsName = true;
};

/// How baking in one restaurant's ovens differs from the other's.
struct OvenTimerRules {
    int restaurant;
    float burningSeconds;
    /// The first that fits is used.
    std::span<const Recipe> recipes;
    Color burntMealTint;
    Color cookedTrayTint{};
    Color burntTrayTint{};
    bool raisesBakingFlags = false;
    bool followsPizzaLessons = false;
};

namespace {

constexpr Recipe kBakeryRecipes[] = {{.raw = "M", .baked = "3_C"}, {.raw = "", .baked = "4_C"}};

// The order matters, because "MD2-Raw" also contains "M". With the short entries first it would
// get the look of "3_C" and keep its raw name, instead of being replaced by "MD2" and named so.
constexpr Recipe kPizzaRecipes[] = {
    {.raw = "MD1D2-Raw", .baked = "MD1D2", .keepsName = false},
    {.raw = "MD2-Raw", .baked = "MD2", .keepsName = false},
    {.raw = "MD1-Raw", .baked = "MD1", .keepsName = false},
    {.raw = "M", .baked = "3_C"},
    {.raw = "A", .baked = "4_P_C"},
};

constexpr OvenTimerRules kOvenTimers[] = {
    {.restaurant = 1,
     .burningSeconds = 7,
     .recipes = kBakeryRecipes,
     .burntMealTint = Color::grey(0.1f),
     .cookedTrayTint = Color::grey(0.32f),
     .burntTrayTint = Color::grey(0.1f),
     .raisesBakingFlags = true},
    {.restaurant = 3,
     .burningSeconds = 5,
     .recipes = kPizzaRecipes,
     .burntMealTint = Color::grey(0.5f),
     .followsPizzaLessons = true},
};

void tint(Object& object, Color color) {
    if (const Handle<PictureRenderer> picture = object.get<PictureRenderer>()) {
        picture->color = color;
    }
}

} // namespace

OvenTimer::OvenTimer(int restaurant) : CookTimer(restaurant), rules_(rowOf(kOvenTimers, restaurant)) {}

void OvenTimer::bakeIn(Cookware& oven) {
    setBakingFlag(true);
    startOn(oven, rules_.burningSeconds);
}

void OvenTimer::StopRunTimerCoRoutine() {
    setBakingFlag(false);
    leaveCookware();
}

// While the dressing lesson is due the clock stands still, so a meal that follows the pizza
// lessons gets no nearer to cooked or to burnt.
bool OvenTimer::isClockHeld() const {
    return rules_.followsPizzaLessons && isPizzaDressingLessonDue();
}

// Until this agrees the meal stays raw, however long its time has been up. The pizza lessons also
// look at which course the meal belongs to, the other tutorial only at its step.
bool OvenTimer::mayTurnCooked() const {
    if (rules_.followsPizzaLessons) {
        return kBakeStep.isAllowed(tray().dishHas(kEntreeCourse.code));
    }
    return tutorialOf(rules_.restaurant).allows(kBakeStep.ofWalkThrough);
}

void OvenTimer::turnCooked() {
    if (rules_.followsPizzaLessons) {
        kBakeStep.complete();
    } else {
        tutorialOf(rules_.restaurant).ShowThisTutorial(kOutOfOvenStep.ofWalkThrough);
    }
    // The flag goes down as soon as the meal is cooked, though the tray is still in the oven.
    // StopRunTimerCoRoutine() lowers it too, for a tray that is taken out while still raw.
    setBakingFlag(false);
    tray().isMealCooked = true;
    tint(object(), rules_.cookedTrayTint);
    swapInBakedMeal();
}

void OvenTimer::swapInBakedMeal() {
    // The first recipe that fits ends the search. If none fits, the meal keeps its raw look but
    // still counts as cooked, since turnCooked() has already set isMealCooked.
    for (const Recipe& recipe : rules_.recipes) {
        if (!tray().dishHas(recipe.raw)) {
            continue;
        }
        if (recipe.keepsName) {
            tray().changeDishLook(recipe.baked);
        } else {
            tray().replaceDish(recipe.baked).setName(recipe.baked);
        }
        return;
    }
}

void OvenTimer::turnBurnt() {
    tint(object(), rules_.burntTrayTint);
    // The tray may hold no meal by now. The burn is reported and counted all the same.
    if (const Handle<Object> meal = tray().dish()) {
        if (const Handle<BurntLook> look = meal->get<BurntLook>()) {
            meal->get<PictureRenderer>()->sprite = look->sprite;
        } else {
            tint(*meal, rules_.burntMealTint);
        }
    }
    ShowBurnMsg::reportBurnt(object());
    // This is a separate count from BurnedDishes, which overcook() has already raised for this
    // meal.
    SharedPreferences::totalDishesBurnt.add(1);
}

void OvenTimer::setBakingFlag(bool baking) const {
    // The tray's name picks the flag: "1_2" has kind 1 and slot index 1, as slots are numbered
    // from 1 in names. A name that gives no valid slot sets nothing.
    if (const std::optional<FlagKey> flag = bakingFlagOf(object().name()); flag && rules_.raisesBakingFlags) {
        flag->set(baking);
    }
}

DishHolder& OvenTimer::tray() const {
    return *object().get<DishHolder>();
}

} // namespace zestivo
