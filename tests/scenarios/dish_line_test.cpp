/*
 * Plays the cooking line of each kitchen through its boxes, pans or ovens, plates and dressings,
 * and checks what is cooked, served, burnt or thrown away. The parameterised tests run once per
 * KitchenCase, which holds what a kitchen does differently; the others open one particular kitchen
 * or loop over them all. Food starts at a box, cooks under a CookTimer and ends on a plate, from
 * which taps serve or bin it. Results are read from the stored counters, the customers' remaining
 * orders and the looping sounds, and several tests end by requiring that the whole kitchen is free
 * again.
 */
#include <map>
#include <random>
#include <set>

#include "common/tutorial_gate.h"
#include "dishline/cookware/cookware.h"
#include "engine/display/camera.h"
#include "engine/input/collider.h"
#include "level/popups/show_burn_msg.h"
#include "level/targets/target_handler.h"
#include "scenes/kitchens/course_art.h"
#include "support/dish_line_steps.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

/// Fewer than a burn costs in the kitchen that charges for it.
constexpr int kFewCoins = 5;

// The defaults describe the common kitchen, so the list of cases at the end names only the
// differences.
struct KitchenCase {
    int restaurant;
    // Counted from the moment the food is cooked, not from when it went into the pan.
    double burningSeconds = 5;
    int tapsToBinBurnt = 1;
    int coinsLostByBurning = 0;
    // Expected value of the lifetime total, which is separate from the level's own count: the
    // breakfast bar counts one burn in the level and none here.
    int lifetimeBurns = 1;
    /// What the slot loops once the food is cooked.
    const char* cookedLoop = "sounds/sizzle-hot";
    /// The slot keeps its loop until the food is taken out, burnt or not.
    bool loopsUntilEmptied = false;
    /// The steps that a walk-through goes through while its first dish is made.
    std::vector<int> walkThrough{2, 3, 4, 5};
};

/// Shows whichever step it is asked for.
class ObedientTutorial final : public TutorialGate {
public:
    using TutorialGate::TutorialGate;

    std::vector<int> shown;

    // Accepts every step without a condition and records it, so the order in which the game asks
    // for steps can be compared with the expected walk-through.
    void ShowThisTutorial(int step) override { shown.push_back(tutorialID = step); }
};

class DishLine : public DishLineScenario, public testing::WithParamInterface<KitchenCase> {
protected:
    void open(bool upgraded = false) { DishLineScenario::open(GetParam().restaurant, upgraded); }

    std::vector<std::string> shownStations() const {
        std::vector<std::string> names;
        // Each id yields one box and three slots, such as Box3, 3_1, 3_2 and 3_3; only those
        // present in this kitchen are kept, so the list is shorter where fewer were bought.
        for (int id = kMainDishBaseId; id <= kCookedEntreeItemId; ++id) {
            for (const std::string& name :
                 {"Box" + std::to_string(id), slot(id, 1), slot(id, 2), slot(id, 3)}) {
                if (station(name)) {
                    names.push_back(name);
                }
            }
        }
        return names;
    }

    bool holdsFood(const std::string& name) const {
        // Cookware reports for itself whether it is empty, while any other station holds food when
        // it has child objects. The station must exist, because its handle is used unchecked.
        const Handle<Cookware> cookware = station(name)->get<Cookware>();
        return cookware ? !cookware->isCookingWareEmpty() : station(name)->childCount() > 0;
    }

    bool isAnythingSizzling() {
        return std::ranges::any_of(
            std::array{"sounds/sizzle", "sounds/sizzle-hot", "sounds/fry", "sounds/oven"},
            [this](const char* sound) { return speaker().isLooping(sound); });
    }

    void expectEverythingFree() {
        for (const std::string& name : shownStations()) {
            EXPECT_FALSE(holdsFood(name)) << name;
            if (const Handle<DishHolder> holder = station(name)->get<DishHolder>()) {
                // A plate can look empty and still list contents, so the list is checked as well
                // as the objects on it.
                EXPECT_TRUE(holder->deliveryItemsContent.empty()) << name;
            }
        }
        // Food is also counted against a cap per ingredient. A dish that left without being
        // counted out would keep a place taken and in time block new food.
        for (const LiveItemCap& cap : *MainGameController::mainIngredientsInfo) {
            EXPECT_EQ(cap.CurrentCount, 0);
            EXPECT_TRUE(cap.CanCreate);
        }
        EXPECT_FALSE(isAnythingSizzling());
    }

    /// Through the pause button, for that much real time.
    void pauseFor(double seconds) {
        press("PauseBtn");
        stepSeconds(seconds);
        pressWhenReady("PausePopup/Bg/Resume");
    }

    /// Finishes and throws away whatever is on the first plate or in the first pan that holds anything.
    bool clearSomething() {
        for (const std::string& name : shownStations()) {
            if (!holdsFood(name)) {
                continue;
            }
            // The id is the first character of a slot name, so 3_1 gives 3. This relies on
            // single-digit ids and on boxes never counting as holding food.
            const int id = name.front() - '0';
            const MenuCourse& course = courseOf(id);
            const Handle<DishHolder> holder = station(name)->get<DishHolder>();
            // No DishHolder means a pan or oven. Its food gets a second to cook on, then the two
            // taps below take it out or bin it.
            if (!holder) {
                stepSeconds(1);
            } else if (restaurant == kBistroRestaurant && holder->dishHas(course.platedName)) {
                // In the bistro, food already plated still lacks its base, which is added here.
                tapBox(course.baseId);
            } else if (takesBaseFirst() && !holder->dishHas(course.code)) {
                // The plate has its base but no cooked food. If the first pan is already in use,
                // no new food is ordered; zero taps skip the box. Baked food goes straight onto
                // the tray, so there is no pan to tap.
                const bool isCooking = !isBaked() && holdsFood(slot(course.itemId));
                tapBox(course.itemId, isCooking ? 0 : 1);
                stepSeconds(1);
                tapStation(slot(course.itemId), isBaked() ? 0 : 1);
            }
            tapStation(name, 2);
            stepSeconds(1);
            // Handles one station per call, because clearing it can change what the others hold;
            // the caller then scans again from the start.
            return true;
        }
        return false;
    }
};

TEST_P(DishLine, EachCourseIsCookedAndServedOnceToWhoeverCameFirst) {
    open();
    for (const MenuCourse* course : courses()) {
        // Both customers want two of the same dish, so one serving leaves a remainder that shows
        // who was served and how often.
        const std::string order = std::string("2") + plainCode(*course);
        const Handle<CustomerController> first = seat(order);
        const Handle<CustomerController> second = seat(order);
        startCooking(*course);
        EXPECT_TRUE(isAnythingSizzling());
        // This tap comes while the food is still raw and must not move it.
        tapStation(slot(course->itemId));
        EXPECT_TRUE(firstTimer(*course).isDishCooking) << "raw food stays where it is";
        finishDish(*course);

        // One tap serves; the other three must neither serve again nor count as a double tap that
        // bins the dish.
        tapStation(slot(course->baseId), 4);
        // The served dish has not left the plate yet, and a dressing pressed now must no longer
        // change it.
        tapStation("Dressing1");
        EXPECT_EQ(plate(slot(course->baseId)).dishCode(), plainCode(*course));
        stepSeconds(1);

        EXPECT_EQ(first->customerOrder.size(), 1U);
        EXPECT_EQ(second->customerOrder.size(), 2U);
        EXPECT_EQ(keys::TrashedDishes.get(), 0);
        expectEverythingFree();
    }
}

TEST_P(DishLine, ForgottenFoodBurnsOnTimeAndIsThrownAway) {
    const KitchenCase& kitchen = GetParam();
    open();
    keys::coinsCount.set(kFewCoins);
    startCooking(kMainCourse);
    const CookTimer& timer = firstTimer(kMainCourse);
    // Stops 0.2 seconds before the burn, and the next wait ends 0.2 seconds after it, so the burn
    // is pinned to a window of 0.4 seconds.
    stepSeconds(timer.cookingTime + kitchen.burningSeconds - 0.2);
    EXPECT_TRUE(timer.isDishCooked && !timer.isDishBurned);
    EXPECT_TRUE(speaker().isLooping(kitchen.cookedLoop));
    // A count of one shows that the loop was started once and then kept, not started again every
    // frame.
    EXPECT_EQ(speaker().timesPlayed(kitchen.cookedLoop), 1);
    stepSeconds(0.4);
    EXPECT_TRUE(timer.isDishBurned);
    EXPECT_EQ(isAnythingSizzling(), kitchen.loopsUntilEmptied);
    EXPECT_EQ(keys::BurnedDishes.get(), 1);
    EXPECT_EQ(keys::totalDishesBurnt.get(), kitchen.lifetimeBurns);
    // With 5 coins and a charge of 10, the balance stops at 0 and does not turn negative.
    EXPECT_EQ(keys::coinsCount.get(), std::max(0, kFewCoins - kitchen.coinsLostByBurning));

    // Where two taps are needed, the first alone must leave the food in place; where one is
    // enough, this makes no tap at all.
    tapStation("3_1", kitchen.tapsToBinBurnt - 1);
    EXPECT_TRUE(holdsFood("3_1"));
    // Burnt food counts its taps in game time, so a pause between them does not keep them apart.
    pauseFor(0.6);
    tapStation("3_1");
    stepSeconds(1);
    EXPECT_FALSE(holdsFood("3_1"));
    EXPECT_EQ(keys::TrashedDishes.get(), 1);
    EXPECT_EQ(speaker().timesPlayed("sounds/trash"), 1);
    EXPECT_FALSE(isAnythingSizzling());
}

TEST_P(DishLine, AnUnwantedDishGoesOnlyAtTwoQuickTaps) {
    open();
    // The only customer wants a drink, so nobody can take the dish and taps on the plate can only
    // bin it.
    seat("1D");
    startCooking(kMainCourse);
    finishDish(kMainCourse);
    tapStation("1_1");
    // Longer than the double-tap window, so the next tap counts as a first one again.
    stepSeconds(0.6);
    tapStation("1_1");
    EXPECT_FALSE(plate("1_1").delivered);

    // The window runs out in real time, so a pause between two taps keeps them apart.
    pauseFor(0.6);
    tapStation("1_1");
    EXPECT_FALSE(plate("1_1").delivered);

    // Two of these taps bin the dish; the rest find it already on its way and must not raise the
    // trash count to more than 1.
    tapStation("1_1", 4);
    stepSeconds(1);
    EXPECT_EQ(keys::TrashedDishes.get(), 1);
    expectEverythingFree();
}

TEST_P(DishLine, BoostedFoodCooksAtOnceAndNeverBurns) {
    open();
    keys::isFastCookingSelected.set(true);
    keys::isBurnProofPanSelected.set(true);
    for (const MenuCourse* course : courses()) {
        // The drink is never served, so the customer stays seated and exactly one item is left
        // after the dish.
        const Handle<CustomerController> customer = seat(std::string("1D,1") + plainCode(*course));
        startCooking(*course);
        EXPECT_TRUE(firstTimer(*course).isDishCooked);
        // Longer than the slowest kitchen takes to burn, which is 15 seconds after cooking.
        stepSeconds(20);
        finishDish(*course);
        tapStation(slot(course->baseId));
        EXPECT_EQ(customer->customerOrder.size(), 1U);
    }
    stepSeconds(1);
    expectEverythingFree();
}

TEST_P(DishLine, AfterAnyPressesTheKitchenCanBeEmptiedAndIsFreeAgain) {
    open(true);
    seat(restaurant == kBreakfastRestaurant ? "1D,2C" : "1D,1M,1A");
    std::vector<std::string> targets = shownStations();
    targets.insert(targets.end(), {"Dressing1", "Dressing2", "Dressing3"});
    // Seeded with the restaurant number, so a failing run can be repeated.
    std::mt19937 chance(restaurant);
    for (int press = 0; press < 600; ++press) {
        tapStation(targets[chance() % targets.size()], 1 + static_cast<int>(chance() % 2));
        // True at presses 50, 150 and so on up to 550. These six waits of 20 seconds let food
        // burn; the others last 0 to 29 frames.
        const bool walksAway = press % 100 == 50;
        stepSeconds(walksAway ? 20 : static_cast<double>(chance() % 30) / kFramesPerSecond);
    }
    // Makes sure that the random presses really burnt and sold something; without that, the
    // emptiness check below would prove little.
    EXPECT_GT(keys::BurnedDishes.get(), 0);
    EXPECT_GT(keys::SoldDishes.get(), 0);

    // The condition does the work. The limit of 300 rounds turns a station that cannot be cleared
    // into a failed check instead of an endless loop.
    for (int round = 0; round < 300 && clearSomething(); ++round) {
    }
    expectEverythingFree();
}

TEST_P(DishLine, EveryStationOfAFullKitchenHasAPlaceToTapOfItsOwnThatAFingerFits) {
    // In pixels of the 750 that the picture is high.
    constexpr float kFingerPixels = 60;
    open(true);
    for (const MenuCourse* course : courses()) {
        // More taps than there are free places do no harm, so four are enough to fill each
        // course's stations.
        tapBox(course->itemId, 4);
    }
    if (station("SideOrderStation/Cooker")) {
        tapStation("SideOrderStation/Cooker", 3);
    }
    stepSeconds(3);
    std::vector<Handle<Collider>> colliders;
    for (const Handle<Object>& object : allActiveObjects()) {
        const Handle<Collider> collider = object->get<Collider>();
        if (!collider) {
            continue;
        }
        const Vec2 size = (collider->worldArea().max - collider->worldArea().min) * kPixelsPerUnit;
        EXPECT_GE(std::min(size.x, size.y), kFingerPixels) << object->path();
        // The list holds only colliders visited earlier, so each pair is compared once and none
        // with itself.
        for (const Handle<Collider>& other : colliders) {
            EXPECT_FALSE(collider->worldArea().overlaps(other->worldArea()))
                << object->path() << " and " << other->object().path();
        }
        colliders.push_back(collider);
    }
}

TEST_P(DishLine, TheEndOfTheLevelSilencesTheCookware) {
    open();
    startCooking(kMainCourse);
    keys::isgameOver.set(true);
    step();
    EXPECT_FALSE(isAnythingSizzling());
    // Food was still in the pan when the game ended, so the wait shows that no later loop, such as
    // the one for cooked food, starts up.
    stepSeconds(9);
    EXPECT_FALSE(isAnythingSizzling());
}

TEST_P(DishLine, AWalkThroughTakesOnlyThePressThatItAsksForAndLosesNoFood) {
    open();
    seat("1D");
    ObedientTutorial& tutorial = station("Box3")->add<ObedientTutorial>(restaurant);
    tutorial.isTutorialActive = true;
    tutorial.ismainTut = isBaked();
    // Starts one step before the first expected one: where the walk-through begins at 3, this is
    // 2.
    tutorial.tutorialID = GetParam().walkThrough.front() - 1;

    if (restaurant != kBreakfastRestaurant) {
        // Presses the box that is not due yet: the food where the base comes first, and the base
        // elsewhere. Nothing may be created by it.
        tapBox(takesBaseFirst() ? kCookedMainItemId : kMainDishBaseId);
        expectEverythingFree();
    }
    startCooking(kMainCourse);
    // Far beyond any burning time, yet the dish can still be finished, so food does not burn
    // during the lesson.
    stepSeconds(30);
    finishDish(kMainCourse);
    EXPECT_EQ(tutorial.shown, GetParam().walkThrough);

    if (!isBaked()) {
        // Two quick taps would normally bin this dish; during the walk-through it must stay on the
        // plate.
        tapStation("1_1", 2);
        stepSeconds(1);
    }
    EXPECT_EQ(plate("1_1").dishCode(), plainCode(kMainCourse));
}

INSTANTIATE_TEST_SUITE_P(Kitchens, DishLine,
                         testing::Values(KitchenCase{.restaurant = kBreakfastRestaurant,
                                                     .burningSeconds = 15,
                                                     .tapsToBinBurnt = 2,
                                                     .lifetimeBurns = 0,
                                                     .walkThrough = {3, 4, 5}},
                                         KitchenCase{.restaurant = kFishRestaurant, .coinsLostByBurning = 10},
                                         KitchenCase{.restaurant = kBistroRestaurant, .tapsToBinBurnt = 2},
                                         KitchenCase{.restaurant = kDonutRestaurant},
                                         KitchenCase{.restaurant = kPizzaRestaurant,
                                                     .tapsToBinBurnt = 2,
                                                     .cookedLoop = "sounds/oven",
                                                     .loopsUntilEmptied = true,
                                                     .walkThrough = {2, 3, 4, 5, 6}},
                                         KitchenCase{.restaurant = kBurgerRestaurant},
                                         KitchenCase{.restaurant = kIndianRestaurant}),
                         [](const auto& info) {
                             // Test names must be unique and made of letters, digits or
                             // underscores; the restaurant number gives both, provided that no
                             // kitchen is listed twice.
                             return "Restaurant" + std::to_string(info.param.restaurant);
                         });

TEST_F(DishLineScenario, TheFishShackTakesTenCoinsForABurntFishFromAPlayerWhoHasThem) {
    open(kFishRestaurant);
    // Enough to pay in full, 25 less 10, where the parameterised burn test covers a player with
    // too few coins.
    keys::coinsCount.set(25);
    startCooking(kMainCourse);
    ASSERT_TRUE(stepUntil([&] { return firstTimer(kMainCourse).isDishBurned; }));
    EXPECT_EQ(keys::coinsCount.get(), 15);
}

TEST_F(DishLineScenario, EveryBoughtBreakfastPanTakesAnEgg) {
    open(kBreakfastRestaurant, true);
    // One tap more than the four pans, so the count also shows that the extra egg is not created.
    tapBox(kCookedMainItemId, 5);
    EXPECT_EQ(countTagged(tags::kMainItem), 4);
}

TEST_F(DishLineScenario, ADressedPizzaBakesIntoItsOrder) {
    open(kPizzaRestaurant);
    const Handle<CustomerController> customer = seat("1D,1MD1D2");
    // The dressings are pressed as 2 and then 1 while the order reads D1D2, so the sequence of
    // presses must not matter. The last tap sends the tray to the oven.
    for (const char* name : {"Box1", "Box3", "Dressing2", "Dressing1", "1_1"}) {
        tapStation(name);
    }
    finishDish(kMainCourse);
    tapStation("1_1");
    EXPECT_FALSE(customer->wants("MD1D2"));
}

TEST_F(DishLineScenario, APizzaWaitsOnTheCounterForADressingLessonThatIsDue) {
    open(kPizzaRestaurant);
    // The lesson is marked as due before cooking starts, which is what holds the tray back from
    // the oven.
    station("Box3")->add<ObedientTutorial>(restaurant).isMainDressing1Tut = true;
    startCooking(kMainCourse);
    EXPECT_TRUE(plate("1_1").isMealOutOfOven);
}

TEST_F(DishLineScenario, TheBurnOfferPointsAtTheOvenAndNotAtTheTraysNumber) {
    TargetHandler::set({.burn = 0});
    open(kPizzaRestaurant, true);
    tapBox(kMainDishBaseId, 3);
    tapBox(kCookedMainItemId, 3);
    // The third tray is the first to bake and so lies in oven 3_1. A spotlight placed by the
    // tray's number would point at the wrong height.
    tapStation("1_3");
    const Handle<Object> spotlight = ShowBurnMsg::Instance->burnBlack;
    ASSERT_TRUE(stepUntil([&] { return spotlight->isActive(); }));
    EXPECT_NEAR(picturePoint(*spotlight).y, picturePoint(*station("3_1")).y, 40);
}

/// Where the food lies in each pan or oven of a kitchen, by the cookware's name, in pixels of the picture.
std::map<std::string, Vec2> foodPointsOf(int restaurant) {
    const KitchenLayout& layout = kitchenLayoutOf(restaurant);
    std::map<std::string, Vec2> points;
    for (const MenuCourse* course : {&kMainCourse, &kEntreeCourse}) {
        const Slots& pans = stationsOf(layout, *course).pans;
        for (int index = 0; index < std::ssize(pans.at); ++index) {
            // Adds the food's offset within a pan to the pan's own place. Positions come from the
            // layout table and not from the scene, so they are independent of the spotlight being
            // tested.
            points[slotName(course->itemId, index)] = pans.at[index] + pans.food;
        }
    }
    return points;
}

/// The cookware of every dish that has burnt, by name.
std::set<std::string> burntCookware() {
    std::set<std::string> names;
    for (const Handle<Object>& object : allActiveObjects()) {
        const Handle<CookTimer> timer = object->get<CookTimer>();
        // A burnt dish that is no longer in any cookware is passed over, since it has no place to
        // compare.
        if (timer && timer->isDishBurned && timer->cookware()) {
            names.insert(timer->cookware()->object().name());
        }
    }
    return names;
}

TEST_F(DishLineScenario, EveryBurnOfferShinesOnTheFoodThatBurnt) {
    constexpr float kPixelsOff = 4;
    constexpr int kGemsForEveryContinue = 100;
    for (const RestaurantInfo& kitchen : kRestaurants) {
        SCOPED_TRACE(kitchen.sceneName);
        // With a burn limit of 0, the very first burn brings up the offer.
        TargetHandler::set({.burn = 0});
        open(kitchen.number, true);
        keys::diamondsCount.set(kGemsForEveryContinue);
        const std::map<std::string, Vec2> foodPoints = foodPointsOf(kitchen.number);
        for (const MenuCourse* course : courses()) {
            // A tap too many does nothing; the breakfast bar fries in every pan from one box.
            const int taps = static_cast<int>(foodPoints.size());
            if (isBaked()) {
                tapBox(course->baseId, taps);
                tapBox(course->itemId, taps);
                // The last tray goes into the first oven.
                const Slots& trays = stationsOf(kitchenLayoutOf(restaurant), *course).plates;
                // Counts down so that tray and oven numbers differ: with three trays, tray 3 goes
                // into oven 1.
                for (int tray = static_cast<int>(trays.at.size()); tray >= 1; --tray) {
                    tapStation(slot(course->baseId, tray));
                }
            } else {
                tapBox(course->itemId, taps);
            }
        }

        std::set<std::string> shownBurnt;
        const Handle<Object> spotlight = ShowBurnMsg::Instance->burnBlack;
        while (shownBurnt.size() < foodPoints.size()) {
            ASSERT_TRUE(stepUntil([&] { return spotlight->isActive(); })) << shownBurnt.size() << " shown";
            std::set<std::string> burnt = burntCookware();
            for (const std::string& shown : shownBurnt) {
                // Food whose offer was already answered stays burnt, so it is taken out to leave
                // only the new one: 3_1 and 3_2 become 3_2.
                burnt.erase(shown);
            }
            // This must stop the test, because the next line takes the first element and an empty
            // set has none.
            ASSERT_EQ(burnt.size(), 1U) << "one dish burns at a time";
            const std::string& cookware = *burnt.begin();
            EXPECT_LT(distance({picturePoint(*spotlight), 0}, {foodPoints.at(cookware), 0}), kPixelsOff)
                << cookware;
            shownBurnt.insert(cookware);
            // Continuing lets the level run on until the next dish burns, and the loop ends when
            // each pan or oven has had its own offer.
            pressWhenReady("BurnMsg/Bg/Continue");
        }
    }
}

} // namespace
} // namespace zestivo
