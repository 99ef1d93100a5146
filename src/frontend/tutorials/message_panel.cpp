#include "frontend/tutorials/message_panel.h"

#include <cmath>

#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

/// From the middle of the canvas to the middle of a panel in a corner.
constexpr float kCornerX = 322;
/// A spotlight that is further right than this clears a panel in the left corner.
constexpr float kClearOfLeftCorner = 620;
constexpr float kCentreScale = 1.35f;

} // namespace

MessagePanel::Place MessagePanel::placeClearOf(Vec2 screenPoint) {
    return screenPoint.x > kClearOfLeftCorner ? Place::Left : Place::Right;
}

void MessagePanel::show(const Message& message) {
    if (message.place != place_) {
        hide();
    }
    standAt(message.place);
    chef->sprite = message.cheers ? cheering : talking;
    text->text = message.text;
    continueButton->setActive(message.showsContinue);
    speech->setActive(false);
    speech->setActive(true);
    object().setActive(true);
}

void MessagePanel::standAt(Place place) {
    place_ = place;
    const bool isCentred = place == Place::Centre;
    // The chef keeps to the edge of the picture, and her box faces the middle.
    const float facing = place == Place::Right ? -1 : 1;
    object().localPosition = {isCentred ? 0 : -facing * kCornerX, -kCanvasHeight / 2, 0};
    object().localScale = Vec3(isCentred ? kCentreScale : 1);
    chef->object().localPosition.x = -facing * std::abs(chef->object().localPosition.x);
    speech->localPosition.x = facing * std::abs(speech->localPosition.x);
    box->localScale.x = facing;
}

} // namespace zestivo
