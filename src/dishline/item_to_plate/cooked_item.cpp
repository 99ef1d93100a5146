#include "dishline/item_to_plate/cooked_item.h"

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/bins/trash_bin.h"
#include "dishline/cook_timers/pan_timer.h"
#include "dishline/food.h"
#include "dishline/lessons.h"
#include "dishline/menu_course.h"
#include "dishline/plates/dish_holder.h"
#include "engine/core/log.h"
#include "engine/scene/search.h"

namespace zestivo {

/// How one restaurant's cooked items differ from the others.
struct CookedItemRules {
    enum class Plating {
        /// It finishes the dish on a plate that holds a base.
        OnBase,
        /// It goes onto an empty plate, and waits there for the base.
        BeforeBase,
        /// It goes onto an empty plate, and is the breakfast dish by itself.
        AsCookie,
    };

    enum class TapSound {
        /// As the item leaves its pan; a refused tap sounds a refusal.
        OnTakingOff,
        /// At every tap that the tutorial lets through, and nothing more.
        EveryTap,
        /// Never: a refused tap is silent too.
        None,
    };

    int restaurant;
    Plating plating = Plating::OnBase;
    TapSound tapSound = TapSound::None;
    bool burntNeedsDoubleTap = false;
    /// The tutorial's step that asks for this tap.
    int tapStep = 4;
    /// Otherwise a tap also brings back a walk-through that is hidden but not complete.
    bool advancesOnlyShownTutorial = false;
};

namespace {

using enum CookedItemRules::Plating;
using enum CookedItemRules::TapSound;

constexpr CookedItemRules kCookedItems[] = {
    {.restaurant = 0, .tapSound = OnTakingOff},
    {.restaurant = 2, .tapSound = OnTakingOff},
    {.restaurant = 4, .plating = BeforeBase, .burntNeedsDoubleTap = true, .tapStep = 3},
    {.restaurant = 5,
     .plating = AsCookie,
     .tapSound = EveryTap,
     .burntNeedsDoubleTap = true,
     .advancesOnlyShownTutorial = true},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8},
};

} // namespace

CookedItem::CookedItem(int restaurant) : rules_(rowOf(kCookedItems, restaurant)) {}

void CookedItem::onTap() {
    TutorialGate& tutorial = tutorialOf(rules_.restaurant);
    if (!tutorial.allows(rules_.tapStep)) {
        return;
    }
    if (rules_.tapSound == EveryTap) {
        playSound(tapSfx);
    }
    if (!timer().isDishCooked) {
        refuse();
        return;
    }
    if (tutorial.isTutorialActive || !rules_.advancesOnlyShownTutorial) {
        tutorial.ShowThisTutorial(rules_.tapStep + 1);
    }
    PlaceCorrectOrder();
}

void CookedItem::PlaceCorrectOrder() {
    if (timer().isDishBurned) {
        tapBurnt();
    } else if (const Handle<DishHolder> plate = GetEmptyPlate()) {
        putOn(*plate);
    } else {
        refuse();
    }
}

Handle<DishHolder> CookedItem::GetEmptyPlate() const {
    const MenuCourse& course = courseOf(timer().dishID);
    for (const Handle<DishHolder>& plate : findAllTagged<DishHolder>(course.plateTag)) {
        const bool holdsBase = plate->dish() && !plate->dishHas(course.code);
        if (rules_.plating == OnBase ? holdsBase : !plate->dish()) {
            return plate;
        }
    }
    return nullptr;
}

Handle<Object> CookedItem::GetEmptyStove() {
    for (const Handle<Object>& stove : findAllTagged(tags::kCookieStove)) {
        if (const Handle<Object> food = stove->child(0); !food || !nameHas(*food, kCookieCode)) {
            return stove;
        }
    }
    return nullptr;
}

void CookedItem::putOn(DishHolder& plate) {
    soundTakingOff();
    const MenuCourse& course = courseOf(timer().dishID);
    logInfo("Adding {} Ingredient", course.itemId == kCookedMainItemId ? "Main" : "Entree");
    switch (rules_.plating) {
        case OnBase:
            plate.addIngredient(course.itemId, course.code);
            break;
        case BeforeBase:
            plate.addIngredient(course.itemId, course.platedName);
            break;
        case AsCookie:
            plate.addIngredient(kCookieId, kCookieCode);
            break;
    }
    timer().takeOutOfPlay();
}

void CookedItem::tapBurnt() {
    if (tutorialProtectsFood(rules_.restaurant) || (rules_.burntNeedsDoubleTap && !dishTaps_.tap())) {
        refuse();
        return;
    }
    soundTakingOff();
    SharedPreferences::TrashedDishes.add(1);
    if (const Handle<TrashBin> bin = TrashBin::find()) {
        bin->swallow();
    }
    timer().takeOutOfPlay();
}

void CookedItem::refuse() {
    if (rules_.tapSound == OnTakingOff) {
        shake(object());
    } else {
        shakeSilently(object());
    }
}

void CookedItem::soundTakingOff() {
    if (rules_.tapSound == OnTakingOff) {
        playSound(tapSfx);
    }
}

PanTimer& CookedItem::timer() const {
    return *object().get<PanTimer>();
}

} // namespace zestivo
