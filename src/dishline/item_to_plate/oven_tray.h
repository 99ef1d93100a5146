#pragma once

#include "common/family.h"
#include "dishline/plates/dish_holder.h"
#include "engine/system/assets.h"
#include "level/serving/double_tap.h"

namespace zestivo {

class Oven;
class OvenTimer;

/// A baking tray. Once it has a base and a topping, one tap sends it into an oven, the next brings it back
/// baked, and a third serves its dish. Two taps throw away a dish that is burnt or unwanted. It sits beside
/// an OvenTimer.
class OvenTray : public DishHolder {
public:
    static constexpr int kBigTray = 1;
    static constexpr int kSmallTray = 2;

    explicit OvenTray(int restaurant) : DishHolder(restaurant) {}

    /// A big tray takes the main dish and goes into the big ovens; any other takes the entree.
    int CakeId = kBigTray;
    /// Foreshortens it while it is in an oven.
    Vec3 ovenScale{1};
    /// Played as it goes into or comes out of an oven, if set.
    Sound moveSfx;

    void placeServingPlate();
    // The first free one of its size, or empty.
    Handle<Oven> GetEmptyOven() const;
    Handle<DishHolder> GetEmptyPlate() const;

protected:
    bool isSmall() const { return CakeId != kBigTray; }
    void showTray(bool shown) const;

    // Where a restaurant's lessons and looks come in.
    virtual bool mayEnterOven() const { return true; }
    virtual void onEnteringOven() {}
    virtual bool mayLeaveOven() const { return true; }
    /// Not before, since a lesson's next step points at the tray.
    virtual void onBackOnCounter() {}
    virtual void onServing() {}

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
    void playMoveSound() const;
    const MenuCourse& course() const;
    OvenTimer& timer() const;

    Vec3 currentPosition_{0};
    Vec3 orgScale_{1};
    DoubleTap dishTaps_;
    /// The two taps on a burnt meal may be any time apart.
    bool burntMealWasTapped_ = false;
};

using IngredientTapHandler_1 = Member<OvenTray, 1>;

} // namespace zestivo
