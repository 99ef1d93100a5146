/*
 * Serves the drinks, side orders and dressed dishes of each restaurant with all their spots and
 * cups bought. The fixture stores the purchases and opens the kitchen, then its helpers press,
 * drag or cook until an item reaches a customer. Each test seats a customer whose order matches
 * exactly what is made, so an empty order at the end means that everything arrived as the right
 * item.
 */
#include <fmt/core.h>

#include "data/game_data.h"
#include "support/dish_line_steps.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

/// By restaurant: its kitchen with every cup and every side-order spot bought.
class KitchenExtras : public DishLineScenario, public testing::WithParamInterface<int> {
protected:
    static constexpr int kSpots = 3;

    // The purchases are stored before the kitchen is opened, so that it is set up with them. Only
    // cups 1 and 2 are written, while the test uses Drink1 to Drink3.
    void SetUp() override {
        prefs::NewSideOrderMaxCounts(GetParam(), 0).set(kSpots);
        prefs::drinksMaxCounts(GetParam(), 1).set(1);
        prefs::drinksMaxCounts(GetParam(), 2).set(1);
        open(GetParam());
    }

    void serveSideOrder(int spot, const CustomerController& customer) {
        // The spot's name counts from one and the item in it from zero, so spot 0 gives Spot1/0.
        const std::string item = fmt::format("Spot{}/{}", spot + 1, spot);
        if (restaurant == kDonutRestaurant) {
            press("Topping");
        }
        if (restaurant == kFishRestaurant) {
            // Taking it in hand is heard, as a press on any other station is.
            const std::string pickUp = loadSound("sounds/place").path();
            const int heardBefore = speaker().timesPlayed(pickUp);
            drag(picturePoint(*findByPath(item)), picturePoint(customer.object()));
            // The sound may have played earlier, so the count is compared with its value just
            // before the drag.
            EXPECT_GT(speaker().timesPlayed(pickUp), heardBefore) << item;
        } else {
            press(item);
        }
    }

    /// Makes the course's dish on its first plate, with the dressings of these numbers.
    void makeDressed(const MenuCourse& course, std::string_view dressings) {
        const auto dress = [&] {
            for (const char number : dressings) {
                press(std::string("Dressing") + number);
            }
        };
        // A baked main course is dressed raw, before it goes into the oven; anything else is
        // dressed on the plate after cooking. The addresses are compared, so a copy of kMainCourse
        // would take the wrong branch.
        if (isBaked() && &course == &kMainCourse) {
            tapBox(course.baseId);
            tapBox(course.itemId);
            dress();
            tapStation(slot(course.baseId));
            finishDish(course);
        } else {
            startCooking(course);
            finishDish(course);
            stepSeconds(1);
            dress();
        }
        stepSeconds(1);
    }
};

TEST_P(KitchenExtras, EveryCupAndEverySideOrderReachesACustomer) {
    if (restaurant != kBreakfastRestaurant) {
        const Handle<CustomerController> hungry = seat("3S");
        press("Cooker");
        // The extra 0.1 seconds puts the wait just past the end of cooking.
        stepSeconds(GameData::SideOrderCookingTime[restaurant] + 0.1);
        for (int spot = 0; spot < kSpots; ++spot) {
            serveSideOrder(spot, *hungry);
        }
        EXPECT_TRUE(hungry->customerOrder.empty());
    }

    const Handle<CustomerController> thirsty = seat("3D");
    for (const char* cup : {"Drink1", "Drink2", "Drink3"}) {
        pressWhenReady(cup);
    }
    EXPECT_TRUE(thirsty->customerOrder.empty());
}

TEST_P(KitchenExtras, EveryDressedDishIsWhatItsCustomerOrdered) {
    struct Recipe {
        // Kept as a reference, so that makeDressed can recognise the course by its address.
        const MenuCourse& course;
        std::string code;
        std::string_view dressings;
    };
    const std::vector<Recipe> breakfasts{{kMainCourse, "CD1", "1"},
                                         {kMainCourse, "CD1D2", "12"},
                                         {kMainCourse, "CD3", "3"},
                                         {kMainCourse, "CD3D4", "34"}};
    // The code does not always repeat the buttons: pressing 2 and then 1 still gives MD1D2, and
    // the entree's D1 comes from Dressing3.
    const std::vector<Recipe> dishes{{kMainCourse, "MD1", "1"},
                                     {kMainCourse, "MD2", "2"},
                                     {kMainCourse, "MD1D2", "21"},
                                     {kEntreeCourse, "AD1", "3"}};
    for (const Recipe& recipe : restaurant == kBreakfastRestaurant ? breakfasts : dishes) {
        const Handle<CustomerController> customer = seat("1" + recipe.code);
        makeDressed(recipe.course, recipe.dressings);
        tapStation(slot(recipe.course.baseId));
        EXPECT_TRUE(customer->customerOrder.empty()) << recipe.code;
        // Lets the served dish leave the plate before the next recipe uses the same one.
        stepSeconds(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, KitchenExtras, testing::ValuesIn(GameData::restaurantUnlockOrder));

} // namespace
} // namespace zestivo
