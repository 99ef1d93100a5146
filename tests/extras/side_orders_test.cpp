/*
 * Checks side orders from the cooker to the customer. A cooker puts items into its spots, where
 * they cook hidden, and a tap or a drag then serves them and frees the spot. Cooker and topping
 * handler work on the same three spots, while the cap held by MainGameController limits how many
 * items exist at once. Each test opens a station first, choosing the tapped or the dragged kind of
 * item.
 */
#include "engine/scene/search.h"
#include "extras/side_orders/dragged_side_order.h"
#include "extras/side_orders/side_order_cooker.h"
#include "extras/side_orders/side_order_topping.h"
#include "extras/side_orders/tapped_side_order.h"
#include "level/main_game_controller.h"
#include "support/bare_kitchen.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

class SideOrders : public BareKitchen {
protected:
    /// A cooker with three spots and a topping.
    template <class Item>
    void openStation(int restaurant, int cap) {
        openKitchen(restaurant);
        // Independent of the number of spots: a cap of 1 leaves two spots unused, and a cap of 9
        // still ends at three items.
        MainGameController::sideOrderCap().MaxCount = cap;
        build("Station", [&](Object& station) {
            cooker = station.addChild("Cooker").add<SideOrderCooker>(restaurant);
            makeTappable(cooker->object(), {-6, -4, 0});
            // Captured by value, since the cooker builds its items after this function has
            // returned.
            cooker->sideOrderPrefab = Template("Side", [restaurant](Object& item) {
                makeTappable(item, Vec3(0));
                item.add<Item>(restaurant);
            });
            for (const float x : {-3.f, -1.f, 1.f}) {
                SideOrderSpot& spot = station.addChild("Spot", {x, -4, 0}).add<SideOrderSpot>(restaurant);
                spot.cookingSfx = spot.object().add<AudioSource>(loadSound("fry"));
                cooker->sideOrderPlacements.push_back(spot);
            }
            topping = station.addChild("Topping").add<SideOrderToppingHandler_8>();
            makeTappable(topping->object(), {4, -4, 0});
            // Assigned after the loop, when the list holds all three spots.
            topping->placements = cooker->sideOrderPlacements;
            topping->SideWithTopping = loadSprite("topped");
        });
    }

    void cook() {
        tap(cooker->object());
        // The extra 0.1 seconds carries the wait past the moment of completion.
        wait(cooker->cookingTime() + 0.1f);
    }

    // Needs an item in the spot, so a test has to cook before calling this.
    Object& item(int spot) { return cooker->sideOrderPlacements.at(spot)->sideOrder->object(); }
    bool isShown(int spot) { return item(spot).get<Renderer>()->isEnabled(); }

    static std::vector<std::string> itemNames() {
        std::vector<std::string> names;
        for (const Handle<Object>& each : findAllTagged(tags::kSideOrder)) {
            names.push_back(each->name());
        }
        return names;
    }

    Handle<SideOrderCooker> cooker;
    Handle<SideOrderToppingHandler_8> topping;
};

TEST_F(SideOrders, EveryKitchenCooksServesOnceAndFreesTheSpot) {
    for (const int restaurant : {0, 1, 2, 3, 4, 6, 7, 8}) {
        SCOPED_TRACE(restaurant);
        openStation<TappedSideOrder>(restaurant, 2);
        const auto customer = addCustomer("3S");
        tap(cooker->object());
        tap(cooker->object());
        // Items are named after their spots. The third spot stays empty because the cap is 2.
        ASSERT_THAT(itemNames(), ElementsAre("0", "1"));

        wait(GameData::SideOrderCookingTime[restaurant] - 0.3f);
        // Tapped 0.3 seconds too early: the item is still hidden and must not be sold.
        tap(item(0));
        EXPECT_FALSE(isShown(0));
        // Each cooking item loops its own sound, except in the pizza kitchen, which plays none.
        EXPECT_EQ(speaker.looping.size(), restaurant == kPizzaRestaurant ? 0U : 2U);
        wait(0.4f);
        EXPECT_TRUE(isShown(0));
        EXPECT_TRUE(speaker.looping.empty());

        // The donut kitchen sells no side order without its topping, so this comes before the
        // serve.
        tap(topping->object());
        tap(item(0));
        // The repeated tap must not sell twice: "3S" keeps two, and the count falls from 2 to 1.
        tap(item(0));
        wait(0.4f);
        EXPECT_THAT(customer->customerOrder, ElementsAre("S", "S"));
        EXPECT_EQ(MainGameController::sideOrderCap().CurrentCount, 1);
        tap(cooker->object());
        // The new item takes the freed spot 0 and its name, but is listed last.
        EXPECT_THAT(itemNames(), ElementsAre("1", "0"));
    }
}

TEST_F(SideOrders, TheCookerWaitsForItsLevelAndMakesOneWithoutAnyUpgrade) {
    openStation<TappedSideOrder>(kBurgerRestaurant, 0);
    // One level lower the cooker makes nothing. Back at the first level it makes one item even
    // with a cap of 0.
    prefs::SelectedLevelOrg.add(-1);
    tap(cooker->object());
    EXPECT_THAT(itemNames(), ElementsAre());

    prefs::SelectedLevelOrg.add(1);
    tap(cooker->object());
    EXPECT_THAT(itemNames(), ElementsAre("0"));
}

TEST_F(SideOrders, FastCookingFinishesWhatIsUnderWay) {
    openStation<TappedSideOrder>(kBurgerRestaurant, 1);
    tap(cooker->object());
    // Switched on after cooking has begun, so it has to act on items already in their spots.
    prefs::isFastCookingSelected.set(true);
    step(2);
    EXPECT_TRUE(isShown(0));
    EXPECT_FALSE(cooker->isCooking());
}

TEST_F(SideOrders, APickedCookerStartsOneAtATimeUntilItsSpotsAreFull) {
    for (const int restaurant : {kNoRestaurant, kBreakfastRestaurant}) {
        openStation<DraggedSideOrder>(restaurant, 9);
        tap(cooker->object());
        EXPECT_THAT(itemNames(), ElementsAre("0"));
        for (int press = 0; press < 3; ++press) {
            tap(cooker->object());
        }
        // Four presses with a cap of 9, but there are three spots.
        EXPECT_EQ(MainGameController::sideOrderCap().CurrentCount, 3);
    }
}

TEST_F(SideOrders, BananaSticksAreServedOnlyWithTheirTopping) {
    openStation<TappedSideOrder>(kDonutRestaurant, 2);
    addCustomer("2S");
    tap(cooker->object());
    // Too early: the sticks are still cooking, so this topping is not kept for them.
    tap(topping->object());
    cook();
    tap(item(0));
    // Tops a single item, which is why the tap on the second one below sells nothing.
    tap(topping->object());
    EXPECT_EQ(lookOf(item(0)), "topped");
    tap(item(1));
    EXPECT_EQ(prefs::SoldDishes.get(), 0);

    tap(item(0));
    EXPECT_EQ(prefs::SoldDishes.get(), 1);
}

TEST_F(SideOrders, TheDonutLessonReachesItsServeEvenIfTheSticksWereCookedBeforeIt) {
    for (const bool cookedBefore : {false, true}) {
        openStation<TappedSideOrder>(kDonutRestaurant, 1);
        if (cookedBefore) {
            cook();
        }
        tutorial->ShowTut(6);
        tap(topping->object());
        tap(cooker->object());
        // With a cap of 1, sticks cooked earlier already fill the station, so no new ones could
        // complete step 7. The lesson therefore goes straight on to 8.
        EXPECT_EQ(tutorial->tutorialID, cookedBefore ? 8 : 7);
        cook();
        EXPECT_EQ(tutorial->tutorialID, 8);
        tap(topping->object());
        EXPECT_EQ(tutorial->tutorialID, 9);
        EXPECT_EQ(lookOf(item(0)), "topped");
    }
}

TEST_F(SideOrders, DraggedOnesGoToWhoeverWantsThemAndOtherwiseBack) {
    for (const int restaurant : {kNoRestaurant, 0, 1, 2, 4, 6}) {
        SCOPED_TRACE(restaurant);
        openStation<DraggedSideOrder>(restaurant, 1);
        const Vec3 hungry = addCustomer("2S")->object().position();
        const Vec3 thirsty = addCustomer("1D")->object().position();
        tap(cooker->object());
        const Vec3 inSpot = item(0).position();
        // Offered raw to the right customer; the item has to stay and finish cooking.
        drag(item(0), hungry);
        wait(cooker->cookingTime());
        for (const Vec3 miss : {kNowhere, addBin(), thirsty}) {
            drag(item(0), miss);
            EXPECT_EQ(item(0).position(), inSpot);
        }

        drag(item(0), hungry);
        cook();
        drag(item(0), hungry);
        // The order was for two, so the customer counts as served only after both cooked items
        // have arrived.
        EXPECT_EQ(prefs::totalCustomersServed.get(), 1);
        EXPECT_EQ(MainGameController::sideOrderCap().CurrentCount, 0);
    }
}

} // namespace
} // namespace zestivo
