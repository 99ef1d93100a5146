/*
 * Drags the whole delivery queue as one tray and decides on release where it goes. Each frame
 * feeds the drag; letting go offers the queue to a customer in reach, checks for the bin, and then
 * sends the tray home. A tray dropped on neither returns with its queue intact. After each return
 * a short rest blocks the next pick-up.
 */
#include "dishline/plates/delivery_tray.h"

#include "common/audio/sfx_player.h"
#include "common/tags.h"
#include "engine/core/log.h"
#include "engine/display/renderers.h"
#include "engine/scene/search.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

constexpr float kCarriedAlpha = 0.5f;
constexpr float kRestSeconds = 0.25f;

// Count, full flag, contents and the visible items describe the same queue, so they are cleared
// together.
void emptyQueue() {
    MainGameController::deliveryQueueItems = 0;
    MainGameController::deliveryQueueIsFull = false;
    MainGameController::deliveryQueueItemsContent->clear();
    for (const Handle<Object>& item : findAllTagged(tags::kDeliveryTrayItem)) {
        item->destroy();
    }
}

} // namespace

void DeliveryTray::onWake() {
    canDeliverOrder = true;
    initialPosition_ = object().position();
}

void DeliveryTray::manageDeliveryDrag() {
    const bool mayPickUp = canDeliverOrder && MainGameController::deliveryQueueItems > 0;
    const PointerDrag::Step step = drag_.update(object(), mayPickUp);
    if (step == PointerDrag::Step::PickedUp) {
        setAlpha(kCarriedAlpha);
    } else if (step == PointerDrag::Step::Released) {
        letGo();
    }
}

void DeliveryTray::letGo() {
    if (const auto customer = lastCustomerWith(&CustomerController::isCloseEnoughToDelivery)) {
        // The customer has to receive the contents before emptyQueue clears that very list.
        customer->receiveOrder(*MainGameController::deliveryQueueItemsContent);
        emptyQueue();
    }
    if (drag_.wasDroppedOnBin()) {
        playSfx(trashSfx);
        emptyQueue();
    }
    resetPosition();
}

void DeliveryTray::resetPosition() {
    logInfo("Back to where we belong");
    object().setPosition(initialPosition_);
    setAlpha(1);
    // Switched off before the routine starts, which turns it on again after 0.25 seconds.
    canDeliverOrder = false;
    start(reactivate());
}

Routine DeliveryTray::reactivate() {
    co_await waitSeconds(kRestSeconds);
    canDeliverOrder = true;
}

void DeliveryTray::playSfx(Sound clip) {
    SfxPlayer::playOn(*object().get<AudioSource>(), clip);
}

void DeliveryTray::setAlpha(float alpha) const {
    object().get<Renderer>()->color.a = alpha;
}

} // namespace zestivo
