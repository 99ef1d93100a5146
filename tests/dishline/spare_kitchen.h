/*
 * Sets up a kitchen for tests piece by piece. openWithMenu comes first: it opens the kitchen,
 * registers the food pictures and the products that can be ordered, and adds the bin. Stations and
 * ingredient boxes are then added one at a time, each tappable, and boxes line up in a row by
 * themselves.
 */
#pragma once

#include <algorithm>

#include "data/product_manager.h"
#include "dishline/boxes/drag_plate_box.h"
#include "dishline/food.h"
#include "dishline/plates/dish_holder.h"
#include "level/customers/orders.h"
#include "level/main_game_controller.h"
#include "support/bare_kitchen.h"

namespace zestivo {

/// A bare kitchen with a menu and a bin, for the dish lines that no restaurant has.
class SpareKitchen : public BareKitchen {
protected:
    static constexpr Vec3 kCounter{0, -2, 0};

    void openWithMenu(int member) {
        openKitchen(member);
        tutorial->isComplete = true;
        // Without a restaurant of its own, the kitchen borrows the pictures of the selected one.
        const int restaurant = member == kNoRestaurant ? prefs::SelectedRestaurant.get() : member;
        for (const char* food : {"M", "MD1", "A", "C", "3_C", "4_C", "4_P_C"}) {
            registerTemplate(foodPath(restaurant, food), showPicture);
        }
        offer("M", {kMainDishBaseId, kCookedMainItemId});
        offer("MD1", {kMainDishBaseId, kCookedMainItemId, kMainDressing1Id});
        offer("A", {kEntreeBaseId, kCookedEntreeItemId});
        offer("C", {kCookieId});
        bin = addBin(member);
        // Starts the row again. addBox moves on by 2 before it places a box, so the first three
        // stand at x = -2, 0 and 2.
        nextBoxX_ = -4;
    }

    template <class T, class... Args>
    T& addStation(const std::string& name, Vec3 at, Args... arguments) {
        // The place and arguments are captured by reference, which works because build runs this
        // before it returns.
        const Handle<Object> station = build(name, [&](Object& object) {
            makeTappable(object, at);
            object.add<T>(arguments...);
        });
        return *station->get<T>();
    }

    /// Returns what to tap.
    template <class Box>
    Object& addBox(int ingredientId, Object& placement, const Builder& ingredient = showPicture) {
        IngredientBox& box = addStation<Box>("Box", {nextBoxX_ += 2, -4, 0});
        box.factoryID = ingredientId;
        box.ingredient = Template(std::to_string(ingredientId), ingredient);
        box.ingredientsPlacement = {placement};
        return box.object();
    }

    static void showPicture(Object& food) { food.add<SpriteRenderer>(); }
    static int inPlay(int ingredientId) { return MainGameController::capOf(ingredientId).CurrentCount; }
    int timesHeard(const char* sound) const {
        return static_cast<int>(std::ranges::count(speaker.played, sound));
    }

    Vec3 bin{0};

private:
    static void offer(const char* code, const std::vector<int>& ids) {
        registerTemplate(productPath(prefs::SelectedRestaurant.get(), code),
                         [ids](Object& product) { product.add<ProductManager>(ids); });
    }

    float nextBoxX_ = 0;
};

} // namespace zestivo
