/*
 * Shows the pan's state in its picture, swapping the two looks only where both are set.
 */
#include "dishline/cookware/pan.h"

namespace zestivo {

void Pan::updateLook() {
    const Handle<PictureRenderer> picture = object().get<PictureRenderer>();
    if (!picture) {
        return;
    }
    if (with && without) {
        picture->sprite = isCookingWareEmpty() ? without : with;
    }
    picture->setEnabled(!hidesWhileCooking || state() != State::Cooking);
}

} // namespace zestivo
