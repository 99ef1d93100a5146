/*
 * Counts frame time against the cooker's cooking time while the picture is hidden, then shows the
 * side order once.
 */
#include "extras/side_orders/side_order.h"

#include "dishline/food.h"
#include "extras/feedback.h"
#include "extras/side_orders/side_order_cooker.h"
#include "level/main_game_controller.h"

namespace zestivo {

void SideOrder::onWake() {
    renderer_ = object().get<PictureRenderer>();
    renderer_->setEnabled(false);
    setActiveIfAny(readyMark, false);
}

void SideOrder::onFrame() {
    if (isSideOrderCooked_) {
        return;
    }
    currentTimer_ += frameSeconds();
    // The time is read anew in each frame, so one that drops to 0 finishes this side order on its
    // next frame.
    if (currentTimer_ >= cooker->cookingTime()) {
        isSideOrderCooked_ = true;
        renderer_->setEnabled(true);
        // While a topping is lacking the mark stays hidden here, and addTopping shows it later.
        setActiveIfAny(readyMark, isSideOrderReadyToServe());
        bounce(object());
    }
}

void SideOrder::addTopping(Sprite toppedLook) {
    lacksTopping_ = false;
    renderer_->sprite = toppedLook;
    setActiveIfAny(readyMark, true);
    bounce(object());
}

void SideOrder::markHandedOver() {
    isHandedOver_ = true;
    setActiveIfAny(readyMark, false);
}

void SideOrder::leaveKitchen() {
    MainGameController::sideOrderCap().release();
    object().destroy();
}

} // namespace zestivo
