#include "dishline/boxes/hand_box.h"

#include "common/tags.h"
#include "data/shared_preferences.h"
#include "dishline/bins/trash_bin.h"
#include "dishline/food.h"

namespace zestivo {

void HandBox::onFrame() {
    if (!inHand_) {
        if (PointerDrag::reaches(object()) && !SharedPreferences::isgameOver.get()) {
            giveIngredient();
        }
    } else if (drag_.update(*inHand_) == PointerDrag::Step::Released) {
        letGo();
    }
}

void HandBox::giveIngredient() {
    inHand_ = ingredient.create();
    inHand_->setTag(tags::kIngredient);
    PointerDrag::followInputPosition(*inHand_);
    drag_.pickUp(*inHand_);
    bounce(object());
}

void HandBox::letGo() {
    const Handle<Object> dropped = std::exchange(inHand_, nullptr);
    // The bin goes by the last ingredient that it finds, so one left lying would hide the tray from it.
    dropped->setTag({});
    TrashBin::noticeDrop();
    if (whenLetGo) {
        whenLetGo(*dropped);
    }
}

} // namespace zestivo
