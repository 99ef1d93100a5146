/*
 * Holds the texts and targets of each restaurant's first dish as constant tables. walkThroughOf()
 * picks the table of a restaurant and stepOf() finds one step in it by id; WalkThrough chains the
 * two whenever a step is asked for. The tables live as long as the program, so the spans and
 * references handed out stay valid.
 */
#include "frontend/tutorials/tutorial_step.h"

#include <algorithm>

#include "common/family.h"
#include "data/restaurants.h"

namespace zestivo {
namespace {

using enum TutorialStep::Prompt;

// The kitchen is empty when a walk-through begins, so the food goes to the first plate and the first pan.
constexpr std::string_view kBaseBox = "Kitchen/Box1";
constexpr std::string_view kItemBox = "Kitchen/Box3";
constexpr std::string_view kPlate = "Kitchen/1_1";
constexpr std::string_view kPan = "Kitchen/3_1";

// The shared steps bring their own ids, so a table can use them only where the numbers fit: this
// one third, kPlateStep fourth and kServeStep fifth.
constexpr TutorialStep kCookStep{3, "Its Cooking! Wait until its cooked", kPan, Watch};
constexpr TutorialStep kPlateStep{4, "Tap to Get Your Dish Ready!", kPan};
// The plate is offered at once, even if no customer with this order sits yet; the customer's light
// follows when one does.
constexpr TutorialStep kServeStep{
    .id = 5, .text = "Hurry! Give this to customer and save the time", .target = kPlate, .customer = "M"};

constexpr TutorialStep kBurgerSteps[] = {
    {1, "Tap the Bun First!", kBaseBox},
    {2, "Tap the Petty to Cook!", kItemBox},
    kCookStep,
    kPlateStep,
    kServeStep,
};

constexpr TutorialStep kFishSteps[] = {
    {1, "Tap Dish to Plate First!", kBaseBox},
    {2, "Tap the Fish to Cook!", kItemBox},
    kCookStep,
    kPlateStep,
    kServeStep,
};

// The extra move to the oven shifts serving to id 6, so the shared steps do not fit here.
constexpr TutorialStep kPizzaSteps[] = {
    {1, "Tap Pizza Dough First!", kBaseBox},
    {2, "Apply Toppings to Pizza!", kItemBox},
    {3, "Move Pizza to Oven!", kPlate},
    {4, "Wait Until Pizza is Baked Completely", kPan, Watch},
    {5, "Tap Pizza and Place it on Tray!", kPan},
    {.id = 6, .text = "Serve Customer", .target = kPlate, .customer = "M"},
};

// Here the pan is filled first, and the base box is tapped only when the steak is on the plate.
constexpr TutorialStep kBistroSteps[] = {
    {1, "Tap on Beef Stack to cook.", kItemBox},
    {2, "Let it cook Nice and Tasty.", kPan, Watch},
    {3, "Tap on this cooked beef steak so we can furnish it on a plate.", kPan},
    {4, "Broccoli with beef steak is a must tap here.", kBaseBox},
    {.id = 5, .text = "Hurry! Give this to customer and save the time.", .target = kPlate, .customer = "M"},
};

// The greeting has no target and leads on by the continue button. Steps 6 and 7 hold their targets
// back until a customer with that order code sits, so the kitchen stays locked until then.
constexpr TutorialStep kBreakfastSteps[] = {
    {.id = 1,
     .text = "Wow! Our First Customers are Here. Lets Serve Them with Healthy Breakfast",
     .prompt = Continue,
     .customer = TutorialStep::kAllSeats},
    {2, "Lets fry eggs!", kItemBox},
    {3, "Wait until its cooking!", kPan, Watch},
    {4, "Tap egg to Move it to Tray", kPan},
    {5, "Serve egg with bread! its delicious", "Kitchen/Dressing1"},
    {.id = 6,
     .text = "Serve Ready Breakfasts to Customer",
     .target = kPlate,
     .customer = "CD1",
     .waitsForCustomer = true},
    {.id = 7,
     .text = "A cup of coffee with breakfast is what makes it a happy meal.",
     .target = "Kitchen/DrinkHolder/Drink1",
     .customer = "D",
     .waitsForCustomer = true},
};

constexpr TutorialStep kIndianSteps[] = {
    {1, "Tap Dish to Plate First!", kBaseBox},
    {2, "Tap the Raw Samosa to Fry!", kItemBox},
    {3, "Its Frying! Wait until its Fried", kPan, Watch},
    kPlateStep,
    kServeStep,
};

constexpr TutorialStep kDonutSteps[] = {
    {1, "Bring Out the box For Donuts!", kBaseBox},
    {2, "Lets Fry the yumest Donut!", kItemBox},
    {3, "Its Frying wait until its Ready!", kPan, Watch},
    {4, "New Take out the Fryed Donut!", kPan},
    kServeStep,
};

struct RestaurantSteps {
    int restaurant;
    StepTable steps;
};

// The step that ends a walk-through has to be the last entry of its table, because
// WalkThrough::onChalkButton() compares with the id of back().
constexpr RestaurantSteps kWalkThroughs[] = {
    {kBurgerRestaurant, kBurgerSteps},       {kFishRestaurant, kFishSteps},
    {kPizzaRestaurant, kPizzaSteps},         {kBistroRestaurant, kBistroSteps},
    {kBreakfastRestaurant, kBreakfastSteps}, {kIndianRestaurant, kIndianSteps},
    {kDonutRestaurant, kDonutSteps},
};

} // namespace

// Searches by id and not by position. The result points into the table's storage, which must
// outlive it.
const TutorialStep& stepOf(StepTable table, int id) {
    const auto step = std::ranges::find(table, id, &TutorialStep::id);
    if (step == table.end()) {
        throw std::out_of_range("this tutorial has no step " + std::to_string(id));
    }
    return *step;
}

StepTable walkThroughOf(int restaurant) {
    return rowOf(kWalkThroughs, restaurant).steps;
}

} // namespace zestivo
