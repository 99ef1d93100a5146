/*
 * Checks customers and the serving helpers around them: how order texts become dish codes and
 * prices, how a customer judges, pays for and waits for dishes, and how dragged items reach them.
 * The customer tests open a bare level, wait for somebody to come, act through direct calls or a
 * simulated drag, and then read the controller's static totals and the stored preferences. A
 * customer test that loops over cases opens a level for each one. The helpers at the end need only
 * the engine and run without a level.
 */
#include "engine/display/camera.h"
#include "engine/input/collider.h"
#include "engine/scene/search.h"
#include "level/requests/delivery_candy.h"
#include "level/requests/dish_counter.h"
#include "level/requests/side_requests.h"
#include "level/serving/double_tap.h"
#include "level/serving/timer_ring.h"
#include "level_fixture.h"

namespace zestivo {
namespace {

using Codes = std::vector<std::string>;
using Ids = std::vector<int>;

// No test here earns this much, so serving a customer does not meet the target and end the level
// early.
constexpr LevelTargets kOutOfReach{.coins = 9999};

class Customers : public BareLevel {
protected:
    Customer seatedCustomerWho(std::string_view orders) {
        const Customer customer = seatedCustomer();
        customer->setOrder(orders);
        return customer;
    }

    // A frame runs with the pointer over the target before the release and another after it, so
    // that the carried object can follow and the drop be handled before the caller checks the
    // outcome.
    void drag(const Object& from, Vec2 to) {
        pressAt(screenPointOf(from));
        dragTo(to);
        step();
        release();
        step();
    }

    // The collider gives the press something to hit. The station joins the running scene, so it
    // has to be built after open.
    template <class Station>
    Station& buildStation(Vec3 at) {
        const auto furnish = [at](Object& station) {
            station.localPosition = at;
            station.add<Collider>(Vec2(1));
            station.add<Station>();
        };
        return *build("Station", furnish)->template get<Station>();
    }
};

TEST(Orders, AreOneCodeForEachUnit) {
    EXPECT_EQ(parseOrder("2MD1,1D"), (Codes{"MD1", "MD1", "D"}));
    // Entries lacking a count or a code are dropped: of the four parts here only 1CD3D4 has both.
    EXPECT_EQ(parseOrder("1CD3D4,,M,2"), Codes{"CD3D4"});
    EXPECT_EQ(orderCodeOf("AD1(copy)"), "AD1");
}

TEST(Orders, AreSoldForThePricesOfTheirItems) {
    const struct {
        int restaurant;
        const char* code;
        Ids ingredients;
        int price;
    } cases[] = {
        {kBreakfastRestaurant, "C", {kCookieId}, 8},
        {kBreakfastRestaurant, "CD1", {kCookieId, kCookieDressing1Id}, 10},
        {kBreakfastRestaurant, "CD3", {kCookieId, kCookieDressing3Id}, 10},
        // The second dressing of each pair is free.
        {kBreakfastRestaurant, "CD1D2", {kCookieId, kCookieDressing1Id, kCookieDressing2Id}, 10},
        {kBreakfastRestaurant, "CD3D4", {kCookieId, kCookieDressing3Id, kCookieDressing4Id}, 10},
        {kBreakfastRestaurant, "D", {kDrinkId}, 6},
        {kFishRestaurant, "AD1", {kEntreeBaseId, kCookedEntreeItemId, kEntreeDressingId}, 12},
        {kFishRestaurant, "S", {kSideOrderId}, 5},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(priceOfDish(each.restaurant, each.ingredients), each.price) << each.code;
    }
}

TEST_F(Customers, AcceptOnlyTheExactDishAndPayForEachItemOnce) {
    open(kFishRestaurant, 0, kOutOfReach);
    const Customer customer = seatedCustomerWho("1MD1,1M,1D");

    // The order of the ids does not matter: {3, 1} serves M, whose recipe is {1, 3}. An accepted
    // plate is emptied and its code leaves the order.
    Ids plain{3, 1};
    EXPECT_TRUE(customer->receiveOrder(plain));
    EXPECT_TRUE(plain.empty());
    EXPECT_EQ(customer->customerOrder, (Codes{"MD1", "D"}));
    EXPECT_GT(customer->currentCustomerPatience, customer->customerPatience);

    // No station has cleared the verdicts in between.
    Ids wrong{6, 3, 1};
    // The ids 1, 3 and 6 make MD2, which was not ordered. A refused plate keeps its contents but
    // comes back sorted.
    EXPECT_FALSE(customer->receiveOrder(wrong));
    EXPECT_EQ(wrong, (Ids{1, 3, 6}));
    EXPECT_TRUE(customer->wasMainOrderInCorrect && !customer->wasMainOrderCorrect);
    EXPECT_FALSE(customer->receiveOrder(plain)) << "an empty plate is not a drink";
    EXPECT_TRUE(customer->receiveDrinkOrder());
    EXPECT_FALSE(customer->receiveDrinkOrder());
    EXPECT_TRUE(customer->wasDrinkOrderInCorrect && !customer->wasDrinkOrderCorrect);
    EXPECT_FALSE(customer->receiveSideOrder());

    // Sixteen seconds on top of the time since arrival put the remaining MD1 beyond the tip limit.
    wait(16);
    serveAll(customer);
    // The prices add up to 33 and the tips to 4, which gives the total of 37. The drink counts in
    // SoldDishes but not in totalDishesSold, hence 3 against 2.
    EXPECT_EQ(*Game::moneyMade, 14 + 5 + 14);
    EXPECT_EQ(*Game::tipEarned, 2 + 2) << "the last dish came too late for a tip";
    EXPECT_EQ(*Game::totalMoneyMade, 37);
    EXPECT_EQ(prefs::SoldDishes.get(), 3);
    EXPECT_EQ(prefs::totalDrinksSold.get(), 1);
    EXPECT_EQ(prefs::totalDishesSold.get(), 2);
    EXPECT_EQ(prefs::totalCustomersServed.get(), 1);
    EXPECT_EQ(prefs::LikesFromCustomers.get(), 1);
}

TEST_F(Customers, TipOnlyADishServedWithinSixteenSecondsOfTheirComing) {
    const struct {
        double secondsSinceComing;
        int tip;
    } cases[] = {{16, 2}, {16.01, 0}};
    for (const auto& each : cases) {
        open(kFishRestaurant, 0, kOutOfReach);
        const Customer customer = seatedCustomerWho("1M");
        // Moving the arrival back sets the waiting time without having to step through it: 16
        // seconds still earn the tip of 2, and 16.01 earn none.
        customer->creationTime = runSeconds() - each.secondsSinceComing;
        serveAll(customer);
        EXPECT_EQ(*Game::tipEarned, each.tip) << each.secondsSinceComing;
    }
}

TEST_F(Customers, WaitAsLongAsTheLevelAllows) {
    const struct {
        int restaurant;
        int level;
        LevelTargets targets;
        float seconds;
    } cases[] = {
        {kFishRestaurant, 0, kOutOfReach, 25},
        {kFishRestaurant, 10, {.likes = 99}, 20 / 1.2f},
        {kPizzaRestaurant, 0, kOutOfReach, 38 / 1.2f},
    };
    for (const auto& each : cases) {
        open(each.restaurant, each.level, each.targets);
        prefs::totalLossCustomer.set(0);
        const Customer customer = seatedCustomer();
        const float satAt = sceneSeconds();
        // The longest case is 38 / 1.2, about 31.7 seconds, which is more than waitFor's default
        // of 30.
        ASSERT_TRUE(waitFor([&] { return customer->isLeaving; }, 40));
        EXPECT_NEAR(sceneSeconds() - satAt, each.seconds, 0.05);
        EXPECT_EQ(prefs::totalLossCustomer.get(), 1);
        EXPECT_EQ(prefs::LikesFromCustomers.get(), 0);
        EXPECT_TRUE(prefs::isCoinsCollected[customer->mySeat].get());
    }
}

TEST_F(Customers, WalkInAtTheirPaceAndAtHalfOfItWhereThePauseLessonIsDue) {
    constexpr float kUnitsPerSecond = 6;
    const struct {
        int fishLevel;
        bool isPauseLessonDone;
        float slowness;
    } cases[] = {
        // The thirteenth of the whole game.
        {3, false, 2},
        {3, true, 1},
        {2, false, 1},
        {13, false, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.fishLevel << (each.isPauseLessonDone ? " after" : " before"));
        open(kFishRestaurant, each.fishLevel, kOutOfReach);
        // open marks the pause lesson as done, so the flag is set after it, and before the first
        // customer appears, which the next check makes sure of.
        prefs::isPauseTutCompleted.set(each.isPauseLessonDone);
        ASSERT_EQ(customersPresent(), 0);
        ASSERT_TRUE(waitFor([] { return customersPresent() == 1; }));
        const Customer customer = presentCustomers().front();
        const float way = customer->destination.x - customer->object().localPosition.x;
        const float cameAt = sceneSeconds();
        ASSERT_TRUE(waitFor([&] { return customer->isOnSeat; }));
        // A way of 12 units takes 2 seconds at the normal pace and 4 with a slowness of 2.
        EXPECT_NEAR(sceneSeconds() - cameAt, way / kUnitsPerSecond * each.slowness, 0.05);
    }
}

TEST_F(Customers, ServedAtTheLastMomentAreNotLostAndLeaveCoinsThatClearThemselves) {
    open(kFishRestaurant, 0, {.coins = 9999, .nlc = 0});
    const Customer customer = seatedCustomer();
    // The seat is kept apart because the customer's handle becomes empty once the customer is
    // gone, which the last wait relies on.
    const int seat = customer->mySeat;
    customer->currentCustomerPatience = 0.05f;
    serveAll(customer);
    step(2);
    EXPECT_TRUE(game().CollectableCoins[seat]->isActive());
    EXPECT_FALSE(prefs::isCoinsCollected[seat].get());

    EXPECT_TRUE(waitFor([&] { return !game().CollectableCoins[seat]->isActive(); }, 6));
    EXPECT_TRUE(waitFor([&] { return !customer; }, 5));
    EXPECT_EQ(prefs::totalLossCustomer.get(), 0);
    EXPECT_FALSE(isOpen(panels::kLostCustomerOffer));
}

TEST_F(Customers, AreServedInTheOrderOfTheirComingButNotOnTheirWayInOrOut) {
    open(kFishRestaurant, 0, kOutOfReach);
    ASSERT_TRUE(waitFor([] { return customersPresent() == 1; }));
    EXPECT_FALSE(longestWaitingCustomer("M"));

    ASSERT_TRUE(waitFor([] { return customersPresent() == 2 && presentCustomers()[1]->isOnSeat; }));
    const auto customers = presentCustomers();
    EXPECT_EQ(longestWaitingCustomer("M"), customers[0]);
    EXPECT_EQ(mostPatientCustomer("M"), customers[1]);
    EXPECT_FALSE(longestWaitingCustomer("MD1"));

    customers[0]->leave();
    // The first customer is still present but leaving, so the search passes over them and even a
    // correct M is refused.
    EXPECT_EQ(longestWaitingCustomer("M"), customers[1]);
    Ids dish{1, 3};
    EXPECT_FALSE(customers[0]->receiveOrder(dish));
}

TEST_F(Customers, TakeADraggedCandyWhichCostsNothingWhenItMisses) {
    open(kFishRestaurant, 0, kOutOfReach);
    CandyController& jar = buildStation<CandyController>({0, -4, 0});
    jar.candy = Template("Sweet", [](Object& sweet) { sweet.add<CandyMover>(); });
    const Customer customer = seatedCustomer();
    customer->currentCustomerPatience = 10;
    const int candies = CandyController::availableCandy;

    drag(jar.object(), worldToScreen({5, -4, 0}));
    EXPECT_EQ(*CandyController::availableCandy, candies);
    EXPECT_LT(customer->currentCustomerPatience, 10);

    drag(jar.object(), screenPointOf(customer->object()));
    EXPECT_EQ(*CandyController::availableCandy, candies - 1);
    EXPECT_GT(customer->currentCustomerPatience, 29);
    EXPECT_FALSE(PointerDrag::carried());
}

TEST_F(Customers, IgnoreASideRequestUnlessTheyAskedForOne) {
    open(kFishRestaurant, 0, kOutOfReach);
    SideRequestsController& station = buildStation<SideRequestsController>({0, -4, 0});
    // A request is an index into this array: with one template, 0 asks for the napkin and 1 for
    // something the station cannot give.
    station.sideRequestsArray = {Template("Napkin", [](Object& napkin) { napkin.add<SideRequestMover>(); })};
    const Customer customer = seatedCustomer();
    drag(station.object(), screenPointOf(customer->object()));
    EXPECT_TRUE(customer->isOnSeat);

    customer->customerSideReq = 1;
    drag(station.object(), screenPointOf(customer->object()));
    EXPECT_TRUE(customer->isOnSeat) << "the station rests for a second";

    wait(1);
    drag(station.object(), worldToScreen({5, -4, 0}));
    EXPECT_FALSE(findObject("Napkin"));

    wait(1);
    customer->customerSideReq = 0;
    drag(station.object(), screenPointOf(customer->object()));
    EXPECT_EQ(customer->customerSideReq, CustomerController::kNoSideRequest);

    wait(1);
    customer->customerSideReq = 1;
    drag(station.object(), screenPointOf(customer->object()));
    EXPECT_TRUE(customer->isLeaving) << "it was the wrong one";
}

using ServingHelpers = EngineTest;

TEST_F(ServingHelpers, ADoubleTapIsTwoTapsWithinHalfASecondOfItsClock) {
    DoubleTap real;
    DoubleTap game(Clock::Game);
    // Both are tapped only because real.tap() returns false; a true there would skip game.tap().
    EXPECT_FALSE(real.tap() || game.tap());
    setTimeScale(0);
    wait(0.6f);
    // The game clock stood still at time scale 0, so its second tap comes no time after the first.
    // On the real clock 0.6 seconds have passed, so that tap starts a new pair, which the one 0.3
    // seconds later completes.
    EXPECT_TRUE(game.tap());
    EXPECT_FALSE(real.tap());
    wait(0.3f);
    EXPECT_TRUE(real.tap());
    EXPECT_FALSE(real.tap());
}

TEST_F(ServingHelpers, ARingReportsItsEndOnceEvenForNoTimeAtAll) {
    // The ring advances by frame time, so a frame must have run for the fill to be 1 /
    // kFramesPerSecond.
    step();
    TimerRing ring;
    EXPECT_FALSE(ring.advance(1));
    EXPECT_NEAR(ring.fill(), 1.f / kFramesPerSecond, 1e-4);
    EXPECT_TRUE(ring.advance(0));
    EXPECT_FALSE(ring.advance(0));
}

TEST_F(ServingHelpers, ADishCounterBeginsFull) {
    // Nothing was stored before, so the counter starts from its full 5 and 3 more make 8.
    DishCounter::MainDishPart01.Add(3);
    EXPECT_EQ(DishCounter::MainDishPart01.Get(), 8);
    EXPECT_EQ(DishCounter::AppetizerPart02.Get(), 5);
    // Refill replaces the count: the 8 becomes NoOfDishesToAddWhenRefill and is not raised by it.
    DishCounter::MainDishPart01.Refill();
    DishCounter::AppetizerPart01.Set(2);
    EXPECT_EQ(DishCounter::MainDishPart01.Get(), GameData::NoOfDishesToAddWhenRefill);
    EXPECT_EQ(DishCounter::AppetizerPart01.Get(), 2);
}

} // namespace
} // namespace zestivo
