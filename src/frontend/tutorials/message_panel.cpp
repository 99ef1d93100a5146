#include "frontend/tutorials/message_panel.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "common/popups/popup.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

/// From the middle of the canvas to the middle of a panel in a corner.
constexpr float kCornerX = 322;
/// A spotlight that is further right than this clears a panel in the left corner.
constexpr float kClearOfLeftCorner = 620;
constexpr float kCentreScale = 1.35f;
/// Between the box and a button below it, in pixels of the picture.
constexpr float kButtonGap = 8;

/// The buttons that can be pressed in `object`, leaving out `anchor` and what it holds.
void collectButtons(const Object& object, const Object& anchor, std::vector<Rect>& areas) {
    if (!object.isActive() || &object == &anchor) {
        return;
    }
    const Handle<Button> button = object.get<Button>();
    const Handle<Widget> widget = object.get<Widget>();
    if (button && widget && button->isEnabled() && button->isInteractable()) {
        areas.push_back(widget->screenArea());
    }
    for (const Handle<Object>& child : object.children()) {
        collectButtons(*child, anchor, areas);
    }
}

std::vector<Rect> buttonsBeside(const Object& anchor) {
    std::vector<Rect> areas;
    if (const Handle<Popup> popup = anchor.getInParents<Popup>()) {
        collectButtons(popup->object(), anchor, areas);
    }
    return areas;
}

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
    anchor_ = message.anchor;
    lit_ = message.lit;
    riseClearOfButtons();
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

void MessagePanel::onLateFrame() {
    riseClearOfButtons();
}

Rect MessagePanel::speechArea() const {
    Rect area = box->get<Widget>()->screenArea();
    if (continueButton->isSelfActive()) {
        const Rect button = continueButton->get<Widget>()->screenArea();
        area = {glm::min(area.min, button.min), glm::max(area.max, button.max)};
    }
    const Vec2 origin{speech->position()};
    const float growth = 1 / speech->localScale.x;
    return {origin + (area.min - origin) * growth, origin + (area.max - origin) * growth};
}

/// Starts from the height beside the chef each time. Where rising would take the box into the light or off
/// the picture, it stays there.
void MessagePanel::riseClearOfButtons() {
    if (!restingY_) {
        restingY_ = speech->localPosition.y;
    }
    speech->localPosition.y = *restingY_;
    if (!anchor_) {
        return;
    }
    const std::vector<Rect> buttons = buttonsBeside(*anchor_);
    const float pixelsPerUnit = object().worldSpace().y.y;
    for (std::size_t rises = 0; rises < buttons.size(); ++rises) {
        const Rect area = speechArea();
        const auto covered =
            std::ranges::find_if(buttons, [&](const Rect& button) { return area.overlaps(button); });
        if (covered == buttons.end()) {
            break;
        }
        speech->localPosition.y += (covered->max.y + kButtonGap - area.min.y) / pixelsPerUnit;
    }
    const Rect risen = speechArea();
    if (risen.max.y > kPictureHeight || (lit_ && risen.overlaps(*lit_))) {
        speech->localPosition.y = *restingY_;
    }
}

} // namespace zestivo
