/*
 * Polls the pointer every frame and hands over to the inherited placeIngredient, which calls back
 * into hasRoom and fill here.
 */
#include "dishline/boxes/drag_plate_box.h"

#include "dishline/cookware/cookware.h"
#include "engine/input/input.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

void DragPlateBox::onFrame() {
    if (!hasGiven_ && PointerDrag::reaches(object()) && isCapOpen()) {
        // Set before placing, even if no slot is free, so holding the pointer does not retry every
        // frame. A closed cap leaves it unset.
        hasGiven_ = true;
        placeIngredient();
    }
    hasGiven_ = hasGiven_ && pointer().isHeld;
}

bool DragPlateBox::hasRoom(const Object& placement) const {
    return givesBases() ? !placement.isActive() : IngredientBox::hasRoom(placement);
}

void DragPlateBox::fill(Object& placement) {
    placement.setActive(true);
    IngredientBox::fill(placement);
    // Its items need not have a timer that takes the pan.
    if (const Handle<Cookware> pan = placement.get<Cookware>(); !givesBases() && pan->isCookingWareEmpty()) {
        pan->startCooking();
    }
}

} // namespace zestivo
