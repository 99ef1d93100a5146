/*
 * Cooks and serves in a real kitchen by tapping its stations. open() has to come first: it loads
 * the scene and sets `restaurant`, by which the later steps choose what to tap and in which order.
 * A dish goes through startCooking() and then finishDish(), which waits for its timer before it
 * taps the food; seat() adds customers once the kitchen is open.
 */
#pragma once

#include <string>
#include <vector>

#include "common/choice.h"
#include "data/start_up.h"
#include "dishline/cook_timers/cook_timer.h"
#include "dishline/menu_course.h"
#include "dishline/plates/dish_holder.h"
#include "engine/scene/search.h"
#include "level/customers/customer_controller.h"
#include "level/main_game_controller.h"
#include "support/scenario.h"
#include "support/world_steps.h"

namespace zestivo {

/// A real kitchen whose level stands still: nobody comes unless the test seats them, and nobody leaves.
class DishLineScenario : public Scenario {
protected:
    void open(int number, bool upgraded = false) {
        namespace keys = SharedPreferences;
        restaurant = number;
        // The last level, as levels count from 0 here.
        const int level = levelCountOf(restaurant) - 1;
        skipStoryAndLessons();
        Choice::selectedRestaurant = restaurant;
        Choice::selectedLevel = level;
        keys::SelectedRestaurant.set(restaurant);
        keys::SelectedLevelOrg.set(level);
        keys::SelectedLevel.set(globalLevelOf(restaurant, level));
        if (upgraded) {
            for (int station = 0; station < keys::mainIngredientsMaxCounts.columns; ++station) {
                keys::mainIngredientsMaxCounts(restaurant, station).set(3);
            }
            keys::UnlockedStoves.set(4);
            keys::UnlockedTrays.set(4);
        }
        loadDefaultGameData();
        loadScene(sceneNameOf(restaurant));
        // A few frames for the controller to begin, and only then are its routines stopped and its
        // updates switched off, so that it brings in nobody by itself.
        step(3);
        MainGameController::Instance->stopAllRoutines();
        MainGameController::Instance->setEnabled(false);
        keys::isPatienceFreezed.set(true);
    }

    Handle<CustomerController> seat(const std::string& order) {
        MainGameController& game = **MainGameController::Instance;
        // After kSeatCount customers the places begin again at 0, even if the earlier customer is
        // still there.
        const int place = seated_++ % kSeatCount;
        const Handle<Object> object = game.customers.front().create(game.object(), [&](Object& copy) {
            copy.setPosition(game.seatPositions[place]);
            copy.get<CustomerController>()->mySeat = place;
            // The destination is where the customer already stands, so there is no way to walk.
            copy.get<CustomerController>()->destination = game.seatPositions[place];
        });
        const Handle<CustomerController> customer = object->get<CustomerController>();
        customer->setOrder(order);
        step();
        return customer;
    }

    static Handle<Object> station(const std::string& name) { return findByPath("Kitchen/" + name); }
    static DishHolder& plate(const std::string& name) { return *station(name)->get<DishHolder>(); }
    // Ingredient 12 gives "12_1", the name of its first station.
    static std::string slot(int ingredientId, int number = 1) {
        return std::to_string(ingredientId) + "_" + std::to_string(number);
    }

    void tapStation(const std::string& name, int times = 1) {
        for (int tapped = 0; tapped < times; ++tapped) {
            tap(picturePoint(*station(name)));
            // Two frames after each tap, so that the next tap meets its result.
            step(2);
        }
    }
    void tapBox(int ingredientId, int times = 1) { tapStation("Box" + std::to_string(ingredientId), times); }

    bool isBaked() const { return restaurant == kPizzaRestaurant; }
    // In the bistro the base comes last, in finishDish(); at breakfast these steps tap no base at
    // all.
    bool takesBaseFirst() const {
        return restaurant != kBreakfastRestaurant && restaurant != kBistroRestaurant;
    }
    const char* plainCode(const MenuCourse& course) const {
        return restaurant == kBreakfastRestaurant ? kCookieCode : course.code;
    }
    std::vector<const MenuCourse*> courses() const {
        if (restaurant == kBreakfastRestaurant) {
            return {&kMainCourse};
        }
        return {&kMainCourse, &kEntreeCourse};
    }

    /// From an empty kitchen to food in the first pan or oven.
    void startCooking(const MenuCourse& course) {
        if (takesBaseFirst()) {
            tapBox(course.baseId);
        }
        tapBox(course.itemId);
        if (isBaked()) {
            tapStation(slot(course.baseId));
        }
    }
    // In the pizza restaurant the timer is looked up under the base's slot, elsewhere under the
    // item's: base 3 with item 5 gives "3_1" there and "5_1" elsewhere.
    CookTimer& firstTimer(const MenuCourse& course) {
        return *station(slot(isBaked() ? course.baseId : course.itemId))->getInChildren<CookTimer>();
    }
    /// From there to the plain dish on the first plate.
    void finishDish(const MenuCourse& course) {
        // A failure leaves only this function; the calling test goes on unless it checks for that.
        ASSERT_TRUE(stepUntil([&] { return firstTimer(course).isDishCooked; }));
        tapStation(slot(course.itemId));
        if (restaurant == kBistroRestaurant) {
            tapBox(course.baseId);
        }
    }

    int restaurant = 0;

private:
    int seated_ = 0;
};

} // namespace zestivo
