/*
 * Wraps the pointer drag so that a plate wears the carried tag from pick-up to release, and keeps
 * the bin's answer from that release until the next one.
 */
#include "dishline/plates/plate_drag.h"

#include "common/tags.h"
#include "data/shared_preferences.h"
#include "dishline/bins/trash_bin.h"

namespace zestivo {

PointerDrag::Step PlateDrag::update(Object& plate, bool mayPickUp) {
    const PointerDrag::Step step = drag_.update(plate, mayPickUp && !SharedPreferences::isgameOver.get());
    if (step == PointerDrag::Step::PickedUp) {
        initialTag_ = plate.tag();
        plate.setTag(tags::kCarriedPlate);
    } else if (step == PointerDrag::Step::Released) {
        plate.setTag(initialTag_);
        wasDroppedOnBin_ = TrashBin::noticeDrop();
    }
    return step;
}

} // namespace zestivo
