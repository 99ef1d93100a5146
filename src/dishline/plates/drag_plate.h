#pragma once

#include "common/family.h"
#include "dishline/plates/dish_holder.h"
#include "dishline/plates/plate_drag.h"

namespace zestivo {

struct DragPlateRules;

/// A serving plate that the player picks up and lets go: at the bin, at a customer, or anywhere else, from
/// where it returns. It leaves together with its dish, and a DragPlateBox brings it back.
class DragPlate : public DishHolder {
public:
    explicit DragPlate(int restaurant);

    bool plateDragged() const { return drag_.isDragging(); }

    /// One frame of picking up, carrying and letting go.
    void managePlayerTouch();
    /// Acts on where the plate has been let go.
    void placeServingPlate();
    /// Puts it back on the counter.
    virtual void resetPosition();

protected:
    Vec3 restPosition() const { return currentPosition_; }
    /// Offers the dish to its customer, and leaves or goes back by the answer. False when there is nobody.
    bool serve();

    virtual void onPickedUp() {}
    virtual void dropAwayFromBin();
    /// The dish has been accepted or thrown away.
    virtual void leave();

private:
    void onWake() override;
    void onFrame() override;
    bool isAtBin() const;
    void dropAtBin();

    const DragPlateRules& rules_;
    PlateDrag drag_;
    Vec3 currentPosition_{0};
};

using PlateHandler = Member<DragPlate, kNoRestaurant>;
using PlateHandler_0 = Member<DragPlate, 0>;
using PlateHandler_2 = Member<DragPlate, 2>;
using PlateHandler_4 = Member<DragPlate, 4>;
using PlateHandler_5 = Member<DragPlate, 5>;
using PlateHandler_6 = Member<DragPlate, 6>;

} // namespace zestivo
