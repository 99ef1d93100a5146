#pragma once

#include "dishline/plates/dish_holder.h"
#include "engine/system/assets.h"
#include "level/serving/double_tap.h"

namespace zestivo {

class Oven;
class OvenTimer;

/// A tray of the pizza restaurant. Once it has a base and a topping, one tap sends it into an oven, the next
/// brings it back baked, and a third serves its dish. Two taps throw away a dish that is burnt or unwanted.
/// It sits beside an OvenTimer.
class PizzaTray final : public DishHolder {
public:
    static constexpr int kBigTray = 1;
    static constexpr int kSmallTray = 2;

    PizzaTray();

    /// A big tray takes pizza and goes into the big ovens; any other takes lasagna.
    int CakeId = kBigTray;
    /// Foreshortens it while it is in an oven.
    Vec3 ovenScale{1};
    /// Played as it goes into or comes out of an oven, if set.
    Sound moveSfx;

    /// The topping is on.
    bool isDishPreperationComplete = false;

    void placeServingPlate();
    /// The first free oven of its size, or empty.
    Handle<Oven> GetEmptyOven() const;

private:
    void onWake() override;
    void onTap() override;

    void putIntoOven();
    void takeOutOfOven();
    void tapBurntMeal();
    void serve();
    Routine MoveDishToCustomer(Vec3 customerAt);
    Routine MoveToTrash();

    void releaseCaps() const;
    void resetPosition();
    void ResetToInitialstate();
    void showTray(bool shown) const;
    void playMoveSound() const;
    bool isLasagna() const { return CakeId != kBigTray; }
    const MenuCourse& course() const;
    OvenTimer& timer() const;

    Vec3 currentPosition_{0};
    Vec3 orgScale_{1};
    DoubleTap dishTaps_;
    /// The two taps on a burnt meal may be any time apart.
    bool burntMealWasTapped_ = false;
};

using IngredientTapHandler_3 = PizzaTray;

} // namespace zestivo
