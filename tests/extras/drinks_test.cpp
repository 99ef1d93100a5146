/*
 * Checks drinks from pouring to sale for three kinds of cup: one served by a tap, a counter cup
 * that is dragged or tapped, and the table cups that a breakfast pot puts out. Progress is read
 * from the name of the sprite shown, pouring from the sounds that loop, and sales from the
 * preferences. Time drives most tests, so their waits are set just before or just after the moment
 * a cup becomes ready.
 */
#include "extras/drinks/breakfast_drink_tap.h"
#include "extras/drinks/counter_cup.h"
#include "extras/drinks/drink_tap.h"
#include "extras/drinks/table_cup.h"
#include "support/bare_kitchen.h"

namespace zestivo {
namespace {

using testing::ElementsAre;

// Cups start here and have to return here after a sale or a missed drop.
constexpr Vec3 kUnderTap{-6, -2, 0};

class Drinks : public BareKitchen {
protected:
    /// Its sprites are named by their numbers.
    template <class Cup, class... Args>
    Cup& equipCup(Object& object, Args... arguments) {
        makeTappable(object, kUnderTap, "empty");
        object.setTag(tags::kDrink);
        Cup& cup = object.add<Cup>(arguments...);
        // The highest frame that the tests expect is "8", so nine sprites are needed.
        for (int frame = 0; frame < 9; ++frame) {
            cup.animationSprites.push_back(loadSprite(std::to_string(frame)));
        }
        cup.drinkFillSfx = object.add<AudioSource>();
        cup.drinkFillSound = loadSound("pour");
        cup.DrinkPlacedSound = loadSound("ready");
        return cup;
    }

    template <class Cup>
    Cup& addCup(int restaurant) {
        return *build("Cup", [&](Object& object) { equipCup<Cup>(object, restaurant); })->template get<Cup>();
    }

    /// The frames of the first two and a half seconds.
    std::string watchFilling(const FillingCup& cup) {
        std::string frames;
        step(5);
        // Ten looks a quarter of a second apart. Counting characters works because each frame name
        // is a single digit.
        while (frames.size() < 10) {
            frames += lookOf(cup.object());
            wait(0.25f);
        }
        return frames;
    }

    void openBreakfastTable() {
        openKitchen(kBreakfastRestaurant);
        build("Table", [&](Object& table) {
            // The pot comes first because each cup keeps a handle to it; the pot in turn lists the
            // cups in the order of their x.
            pot = equipCup<DrinkTapHandler_5>(table.addChild("Pot"));
            for (const float x : {0.f, 2.f, 4.f}) {
                Object& object = table.addChild("Cup");
                makeTappable(object, {x, -2, 0});
                DrinkOrderHandler_5& cup = object.add<DrinkOrderHandler_5>();
                cup.DrinkTap = pot;
                // Marks the cup's own place, where it stands again after the pot's next round.
                cup.slotMarker = table.addChild("Place", object.localPosition);
                pot->drinkPlacements.push_back(object);
            }
        });
    }

    Object& tableCup(int index) { return *pot->drinkPlacements.at(index); }
    // All three cups exist from the start, and the pot puts them out by making them active.
    int cupsOnTable() {
        return static_cast<int>(std::ranges::count_if(pot->drinkPlacements, &Object::isActive));
    }

    Handle<DrinkTapHandler_5> pot;
};

TEST_F(Drinks, EveryTapFillsServesOnceAndFillsAgain) {
    // Each filling runs through its first frames once and then alternates or cycles until ready.
    // In restaurant 0 that is 0, 1, 2, then 3 and 4 in turn, ending on 4.
    const struct {
        int restaurant;
        const char* filling;
        const char* ready;
    } cases[] = {{0, "0123434343", "4"}, {1, "0123456767", "8"}, {2, "0123232323", "4"},
                 {3, "0123232323", "8"}, {4, "0121212121", "3"}, {6, "0101010101", "1"},
                 {7, "0123232323", "4"}, {8, "0123123123", "4"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.restaurant);
        openKitchen(each.restaurant);
        const auto customer = addCustomer("2D");
        DrinkTap& cup = addCup<DrinkTap>(each.restaurant);

        EXPECT_EQ(watchFilling(cup), each.filling);
        tap(cup.object());
        EXPECT_EQ(prefs::SoldDishes.get(), 0) << "served while filling";
        EXPECT_EQ(speaker.looping.size(), 1U);

        // watchFilling has used up 2.5 seconds and a few frames, so this wait ends just after the
        // preparation time.
        wait(GameData::DrinkPrepTime[each.restaurant] - 2.5f);
        EXPECT_EQ(lookOf(cup.object()), each.ready);
        EXPECT_TRUE(speaker.looping.empty());
        // Compared with its earlier value, so the check does not depend on the total starting at 0
        // in each round.
        const int soldBefore = prefs::totalDrinksSold.get();
        tap(cup.object());
        // The cup is already on its way, so the second tap must not sell again: "2D" keeps one
        // drink.
        tap(cup.object());
        EXPECT_THAT(customer->customerOrder, ElementsAre("D"));
        EXPECT_EQ(prefs::totalDrinksSold.get(), soldBefore + 1);
        EXPECT_NE(cup.object().position(), kUnderTap);

        // Time enough to fly, return and start filling anew, but not to get far with it.
        wait(1);
        EXPECT_EQ(cup.object().position(), kUnderTap);
        EXPECT_FALSE(cup.isDrinkReady());
        EXPECT_LT(cup.drinkTimer.fill(), 0.2f);
    }
}

TEST_F(Drinks, ACupWaitsForTheFirstComerToSitAndForTheTutorialToClose) {
    openKitchen(kBurgerRestaurant);
    // Shortens the filling, so that the later taps are not refused merely because the cup is still
    // empty.
    prefs::isFastCookingSelected.set(true);
    DrinkTap& cup = addCup<DrinkTap>(kBurgerRestaurant);
    const auto first = addCustomer("1D", 3);
    const auto second = addCustomer("1D");

    // Serves nobody, although the second customer wants a drink too: the cup does not skip the
    // first comer.
    tap(cup.object());
    wait(1);
    tutorial->ShowTut(1);
    tap(cup.object());
    EXPECT_EQ(prefs::SoldDishes.get(), 0);

    tutorial->DisableAll();
    tap(cup.object());
    EXPECT_TRUE(first->customerOrder.empty());
    EXPECT_THAT(second->customerOrder, ElementsAre("D"));
}

TEST_F(Drinks, PouringFallsSilentWhenTheLevelEnds) {
    openKitchen(kBurgerRestaurant);
    DrinkTap& cup = addCup<DrinkTap>(kBurgerRestaurant);
    wait(0.3f);
    prefs::isgameOver.set(true);
    wait(1);
    EXPECT_TRUE(speaker.looping.empty());
    // The picture has stopped at the frame reached after 0.3 seconds, so filling ends along with
    // the sound.
    EXPECT_EQ(lookOf(cup.object()), "1");
}

TEST_F(Drinks, ThePotPutsOutACupForEachPartUpToTheHighestBought) {
    // The third part alone gives three cups: the highest part bought decides, not how many were
    // bought.
    const struct { int second, third, cups; } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}};
    for (const auto& each : cases) {
        openBreakfastTable();
        prefs::drinksMaxCounts(kBreakfastRestaurant, 1).set(each.second);
        prefs::drinksMaxCounts(kBreakfastRestaurant, 2).set(each.third);
        // The cups appear at 5 seconds, and the two checks stand just before and just after that.
        wait(4.9f);
        EXPECT_EQ(cupsOnTable(), 0);
        wait(0.2f);
        EXPECT_EQ(cupsOnTable(), each.cups);
    }
}

TEST_F(Drinks, EachTableCupServesOnceAndRestartsThePot) {
    openBreakfastTable();
    prefs::drinksMaxCounts(kBreakfastRestaurant, 2).set(1);
    addCustomer("3D");
    wait(5.1f);
    tap(tableCup(0));
    tap(tableCup(0));
    wait(3);
    tap(tableCup(1));
    // The pot counts from the latest serve. More than 5 seconds have passed since the first cup
    // went, yet only the untouched third cup is out; the refill comes within the next 0.6 seconds.
    wait(5);
    EXPECT_EQ(prefs::totalDrinksSold.get(), 2);
    EXPECT_EQ(cupsOnTable(), 1);

    wait(0.6f);
    EXPECT_EQ(cupsOnTable(), 3);
    EXPECT_EQ(tableCup(0).position(), Vec3(0, -2, 0));
}

TEST_F(Drinks, ATableCupCompletesTheWalkThroughAtItsOwnStepOnly) {
    openBreakfastTable();
    addCustomer("1D");
    prefs::isPatienceFreezed.set(true);
    wait(5.1f);
    // At step 6 the full cup refuses the tap, although a customer is waiting for a drink.
    tutorial->ShowTut(6);
    tap(tableCup(0));
    EXPECT_EQ(prefs::SoldDishes.get(), 0);

    tutorial->ShowTut(7);
    tap(tableCup(0));
    wait(0.6f);
    EXPECT_FALSE(tutorial->isTutorialActive);
    EXPECT_TRUE(prefs::isResTutorialCompleted[kBreakfastRestaurant].get());
    EXPECT_TRUE(prefs::DirectToGamePlay.get());
    EXPECT_FALSE(prefs::isPatienceFreezed.get());
}

TEST_F(Drinks, ACupWithAFixedPlaceStandsAtThatOfTheLowestDigitInItsName) {
    const auto xOf = [this](const char* name) {
        return build(name, [](Object& cup) { cup.add<ResetCupPosition>(); })->position().x;
    };
    // Digits are taken singly: "Cup10" goes by its 0 and "Cup21" by its 1, not by 21. A name
    // without digits leaves the cup where it was built.
    EXPECT_THAT((std::array{xOf("Cup10"), xOf("Cup21"), xOf("Cup2"), xOf("Cup")}),
                ElementsAre(-6.86f, -7.953f, -8.945f, 0));
}

TEST_F(Drinks, ADraggedCupIsEmptiedOnlyByACustomerWhoWantsIt) {
    openKitchen(kNoRestaurant);
    CounterCup& cup = addCup<CounterCup>(kNoRestaurant);
    const Vec3 thirsty = addCustomer("2D")->object().position();
    const Vec3 hungry = addCustomer("1S")->object().position();
    // Dragged to the right customer while still filling, which must not sell; the zero further
    // down covers this too.
    drag(cup.object(), thirsty);
    wait(5);
    // Empty ground, a bin and a customer who wants something else each send the full cup back.
    for (const Vec3 miss : {kNowhere, addBin(), hungry}) {
        drag(cup.object(), miss);
        EXPECT_EQ(cup.object().position(), kUnderTap);
        EXPECT_EQ(cup.object().tag(), tags::kDrink);
    }
    EXPECT_EQ(prefs::SoldDishes.get(), 0);

    drag(cup.object(), thirsty);
    EXPECT_EQ(prefs::totalDrinksSold.get(), 1);
    EXPECT_EQ(cup.object().position(), kUnderTap);
    EXPECT_FALSE(cup.isDrinkReady());
}

TEST_F(Drinks, EveryTappedCounterCupServesWhoeverHasADrinkWithinReach) {
    const struct {
        int restaurant;
        float seconds;
        const char* ready;
    } cases[] = {{0, 5, "5"}, {1, 7, "8"}, {2, 5, "4"}, {3, 5, "5"}, {4, 5, "4"}, {5, 6, "4"}, {6, 5, "5"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.restaurant);
        openKitchen(each.restaurant);
        // Does not help these cups: they are still unready 0.1 seconds before their full time.
        prefs::isFastCookingSelected.set(true);
        const auto customer = addCustomer("1D");
        CounterCup& cup = addCup<CounterCup>(each.restaurant);
        wait(each.seconds - 0.1f);
        EXPECT_FALSE(cup.isDrinkReady());
        wait(0.2f);
        // Nothing is within the customer's reach yet, so the tap leaves the cup full.
        tap(cup.object());
        EXPECT_EQ(lookOf(cup.object()), each.ready);

        // Stands for a drink held at the customer. After the step that lets it be noticed, the
        // same tap serves.
        sceneRoot().addChild("Carried", customer->object().position()).setTag(tags::kCarriedDrink);
        step();
        tap(cup.object());
        EXPECT_TRUE(customer->customerOrder.empty());
        EXPECT_FALSE(cup.isDrinkReady());
    }
}

} // namespace
} // namespace zestivo
