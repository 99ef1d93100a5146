#pragma once

#include <vector>

#include "dishline/plates/drag_plate.h"

namespace zestivo {

struct OvenPlateRules;
class Cookware;
class OvenTimer;

/// A drag plate whose meal is baked first: the player lets it go at a free oven, and later takes it from
/// there to a customer, the counter or the bin. It sits beside an OvenTimer.
class OvenPlate : public DragPlate {
public:
    explicit OvenPlate(int restaurant);

    /// The ovens that it may go into, in the order in which it tries them.
    std::vector<Handle<Cookware>> dishOvens;

    /// Frees its oven too, if it is in one.
    void resetPosition() override;

private:
    void onPickedUp() override;
    void dropAwayFromBin() override;
    void leave() override;

    void dropRawMeal();
    void dropBakedMeal();
    Handle<Cookware> findFreeOven() const;
    void putInto(Cookware& oven);
    void returnToOven();
    bool isWithinReachOf(Vec3 place) const;
    OvenTimer& timer() const;

    const OvenPlateRules& rules_;
    Vec3 ovenPosition_{0};
};

using PlateHandler_1 = Member<OvenPlate, 1>;
using PlateHandler_3 = Member<OvenPlate, 3>;

} // namespace zestivo
