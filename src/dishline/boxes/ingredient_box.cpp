#include "dishline/boxes/ingredient_box.h"

#include <algorithm>

#include "common/tutorial_gate.h"
#include "data/shared_preferences.h"
#include "dishline/cookware/cookware.h"
#include "dishline/food.h"
#include "dishline/menu_course.h"
#include "dishline/plates/dish_holder.h"
#include "level/main_game_controller.h"

namespace zestivo {

/// How one restaurant's boxes differ from the others.
struct BoxRules {
    /// When a tap moves the tutorial on to its next step.
    enum class Prompt {
        /// Whatever comes of the tap, but only while a step shows.
        OnTap,
        /// Once the cap has let the tap through, even if no slot is free.
        BeforePlacing,
        AfterPlacing,
    };

    int restaurant;
    LiveItemCap::Compare capCompare = LiveItemCap::Compare::BeforeRaise;
    /// The base finishes a dish whose cooked item is on the plate already.
    bool baseComesLast = false;
    /// The tutorial's steps that ask for a tap on a box of bases, and of raw items.
    int baseStep = 1;
    int itemStep = 2;
    Prompt prompt = Prompt::BeforePlacing;
    bool tutorialShutsEntree = false;
    bool notesFrying = false;
};

namespace {

using enum BoxRules::Prompt;
using enum LiveItemCap::Compare;

constexpr BoxRules kBoxes[] = {
    {.restaurant = kNoRestaurant, .capCompare = AfterRaise},
    {.restaurant = 0},
    {.restaurant = 2},
    {.restaurant = 3, .capCompare = AfterRaise},
    {.restaurant = 4,
     .baseComesLast = true,
     .baseStep = 4,
     .itemStep = 1,
     .prompt = AfterPlacing,
     .tutorialShutsEntree = true},
    {.restaurant = 5, .capCompare = AfterRaise, .prompt = OnTap, .notesFrying = true},
    {.restaurant = 6},
    {.restaurant = 8},
};

} // namespace

IngredientBox::IngredientBox(int restaurant) : rules_(rowOf(kBoxes, restaurant)) {}

void IngredientBox::onTap() {
    if (!tutorialAllowsTap()) {
        return;
    }
    if (rules_.prompt == OnTap && tutorialOf(rules_.restaurant).isTutorialActive) {
        advanceTutorial();
    }
    if (isCapOpen()) {
        placeIngredient();
    } else {
        shake(object());
    }
}

void IngredientBox::placeIngredient() {
    if (rules_.prompt == BeforePlacing) {
        advanceTutorial();
    }
    const auto placement = std::ranges::find_if(
        ingredientsPlacement, [this](const Handle<Object>& slot) { return slot && hasRoom(*slot); });
    if (placement == ingredientsPlacement.end()) {
        shake(object());
        return;
    }

    Cookware::noteActiveSlot(factoryID, static_cast<int>(placement - ingredientsPlacement.begin()));
    MainGameController::capOf(factoryID).take(rules_.capCompare);
    fill(**placement);
    bounce(object());
    if (placementSfx) {
        placementSfx->playOneShot(placementSfx->clip);
    }
    if (rules_.notesFrying) {
        SharedPreferences::isCookieFrying.set(true);
    }
    if (rules_.prompt == AfterPlacing) {
        advanceTutorial();
    }
}

bool IngredientBox::isCapOpen() const {
    return MainGameController::capOf(factoryID).CanCreate;
}

bool IngredientBox::hasRoom(const Object& placement) const {
    if (!placement.isActive()) {
        return false;
    }
    if (!givesBases()) {
        return placement.get<Cookware>()->isCookingWareEmpty();
    }
    const DishHolder& plate = *placement.get<DishHolder>();
    return rules_.baseComesLast ? plate.dishHas(courseOf(factoryID).platedName) : !plate.dish();
}

void IngredientBox::fill(Object& placement) {
    if (!givesBases()) {
        // The item's own timer takes the pan as it wakes.
        bounce(*ingredient.create(placement, nameAfterSlot));
        return;
    }
    DishHolder& plate = *placement.get<DishHolder>();
    plate.deliveryItemsContent.push_back(factoryID);
    Object& base = plate.replaceDish(ingredient);
    if (!rules_.baseComesLast) {
        nameAfterSlot(base);
    }
}

void IngredientBox::nameAfterSlot(Object& food) {
    food.setName(food.parent()->name() + "-" + food.name());
}

int IngredientBox::tutorialStep() const {
    return givesBases() ? rules_.baseStep : rules_.itemStep;
}

bool IngredientBox::tutorialAllowsTap() const {
    const TutorialGate& tutorial = tutorialOf(rules_.restaurant);
    const bool isShut = rules_.tutorialShutsEntree && &courseOf(factoryID) == &kEntreeCourse;
    return isShut ? !tutorial.isTutorialActive : tutorial.allows(tutorialStep());
}

void IngredientBox::advanceTutorial() const {
    tutorialOf(rules_.restaurant).ShowThisTutorial(tutorialStep() + 1);
}

} // namespace zestivo
