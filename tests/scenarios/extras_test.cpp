#include <fmt/core.h>

#include "common/choice.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/start_up.h"
#include "engine/scene/scenes.h"
#include "level/serving/customer_choice.h"
#include "support/scenario.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

/// By restaurant: its last level, with every cup and every side-order spot bought.
class KitchenExtras : public Scenario, public testing::WithParamInterface<int> {
protected:
    static constexpr int kTopUpgrade = 3;

    void SetUp() override {
        const int restaurant = GetParam();
        const int level = levelCountOf(restaurant) - 1;
        Choice::selectedRestaurant = restaurant;
        Choice::selectedLevel = level;
        prefs::SelectedRestaurant.set(restaurant);
        prefs::SelectedLevelOrg.set(level);
        prefs::SelectedLevel.set(globalLevelOf(restaurant, level));
        prefs::isResTutorialCompleted[restaurant].set(true);
        prefs::NewSideOrderMaxCounts(restaurant, 0).set(kTopUpgrade);
        prefs::drinksMaxCounts(restaurant, 1).set(1);
        prefs::drinksMaxCounts(restaurant, 2).set(1);
        loadDefaultGameData();
        loadScene(sceneNameOf(restaurant));
    }

    Handle<CustomerController> seatFirstCustomer(std::string_view order) {
        EXPECT_TRUE(stepUntil([] { return !presentCustomers().empty() && presentCustomers()[0]->isOnSeat; }));
        const Handle<CustomerController> customer = presentCustomers().at(0);
        customer->setOrder(order);
        return customer;
    }

    void serveSideOrder(int spot, const CustomerController& customer) {
        const std::string item = fmt::format("Spot{}/{}", spot + 1, spot);
        if (GetParam() == kDonutRestaurant) {
            press("Topping");
        }
        if (GetParam() == kFishRestaurant) {
            drag(picturePoint(*findByPath(item)), picturePoint(customer.object()));
        } else {
            press(item);
        }
    }
};

TEST_P(KitchenExtras, EveryCupAndEverySideOrderReachesACustomer) {
    const bool hasSideOrder = GetParam() != kBreakfastRestaurant;
    const Handle<CustomerController> customer = seatFirstCustomer(hasSideOrder ? "3S" : "3D");
    if (hasSideOrder) {
        press("Cooker");
    }
    stepSeconds(GameData::SideOrderCookingTime[GetParam()]);
    if (hasSideOrder) {
        customer->setOrder("3S,1D");
    }
    for (int spot = 0; hasSideOrder && spot < kTopUpgrade; ++spot) {
        serveSideOrder(spot, *customer);
    }
    customer->setOrder("3D");
    for (const char* cup : {"Drink1", "Drink2", "Drink3"}) {
        pressWhenReady(cup);
    }
    EXPECT_EQ(prefs::SoldDishes.get(), hasSideOrder ? 6 : 3);
    EXPECT_EQ(prefs::totalCustomersServed.get(), 1);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, KitchenExtras, testing::ValuesIn(GameData::restaurantUnlockOrder));

} // namespace
} // namespace zestivo
