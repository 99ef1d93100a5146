/*
 * Lets an ingredient follow the held pointer and, once told to, either stacks it on the delivery
 * tray or destroys it. The tray is looked up once on waking; without one, nothing is ever within
 * reach. The queue's count and contents are shared with DeliveryTray, which empties them.
 */
#include "dishline/item_to_plate/product_mover.h"

#include "common/tags.h"
#include "dishline/food.h"
#include "engine/display/renderers.h"
#include "engine/input/input.h"
#include "engine/scene/search.h"
#include "level/main_game_controller.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {
namespace {

/// Each item lies a little above and in front of the one before.
constexpr Vec3 kStackStep{0, 0.12f, -0.01f};
constexpr Color kNearTint = Color::grey(0.5f);

} // namespace

void ProductMover::onWake() {
    serverPlate_ = findTagged(tags::kDeliveryTray);
}

void ProductMover::onFrame() {
    if (canGetDragged && pointer().isHeld) {
        PointerDrag::followInputPosition(object());
    }
}

void ProductMover::placeOnTray() {
    using Game = MainGameController;
    canGetDragged = false;
    showTrayDark(false);
    if (!isOverTray() || Game::deliveryQueueItems >= Game::maxSlotState) {
        object().destroy();
        return;
    }
    // Count and contents grow together. The count is raised before the position is worked out, so
    // the first item already lies one step up, at 0.12, and the third at 0.36.
    Game::deliveryQueueItems += 1;
    Game::deliveryQueueItemsContent->push_back(factoryID);

    // DeliveryTray finds the stacked items by this tag when it empties the queue.
    object().setTag(tags::kDeliveryTrayItem);
    object().setParent(*serverPlate_);
    object().setPosition(serverPlate_->position() +
                         kStackStep * static_cast<float>(*Game::deliveryQueueItems));
    bounce(object());
}

void ProductMover::tintTray() const {
    showTrayDark(isOverTray());
}

bool ProductMover::isOverTray() const {
    return serverPlate_ && distanceInPicture(*serverPlate_, object()) < minDeliveryDistance;
}

void ProductMover::showTrayDark(bool dark) const {
    if (serverPlate_) {
        serverPlate_->get<Renderer>()->color = dark ? kNearTint : Color{};
    }
}

} // namespace zestivo
