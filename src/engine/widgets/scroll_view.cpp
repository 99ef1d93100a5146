/*
 * Moves a content object behind a clipping window and keeps a scrollbar's thumb in step with it.
 * Drags, the wheel, the glide and the scrollbar all end in setOffset, which clamps the offset and
 * places the content. A drag also feeds the glide speed, which onFrame spends once the pointer is
 * up. The bar keeps no position of its own: it reads the view's fraction and writes it back.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr float kUnitsPerNotch = 60;
/// The share of a glide's speed that is left after one second.
constexpr float kGlideLeftPerSecond = 0.03f;
constexpr float kSlowestGlide = 5;
/// How much of the pointer's latest speed goes into the glide each frame.
constexpr float kGlideResponse = 0.4f;
constexpr float kShortestThumb = 32;

/// The local direction from the start of the content to its end.
Vec2 forwards(Axis axis) {
    return axis == Axis::Vertical ? Vec2(0, -1) : Vec2(1, 0);
}

float along(Axis axis, Vec2 vector) {
    return vector.x * forwards(axis).x + vector.y * forwards(axis).y;
}

float lengthOf(const Object& object, Axis axis) {
    // The vertical direction is negative, hence the absolute value.
    return std::abs(along(axis, object.get<Widget>()->size));
}

Vec2 localPointOf(const Object& object, Vec2 screenPoint) {
    return object.worldSpace().localPoint({screenPoint, 0});
}

} // namespace

void ScrollView::onWake() {
    Widget& window = *object().get<Widget>();
    window.clipsChildren = true;
    window.pointerRole = PointerRole::Takes;
    // Places the content from the start, and clamps an offset that was set earlier.
    setOffset(offset_);
}

void ScrollView::setOffset(float offset) {
    offset_ = std::clamp(offset, 0.f, maxOffset());
    if (content) {
        // With a vertical view 400 long, offset 0 puts the content's top edge at y 200, the top of
        // the window; offset 50 raises it to 250.
        content->localPosition = {-forwards(axis) * (viewLength() / 2 + offset_), 0};
    }
}

float ScrollView::fraction() const {
    return clamp01(offset_ / maxOffset());
}

void ScrollView::setFraction(float fraction) {
    glide_ = 0;
    setOffset(fraction * maxOffset());
}

float ScrollView::visibleShare() const {
    return clamp01(viewLength() / contentLength);
}

float ScrollView::viewLength() const {
    return lengthOf(object(), axis);
}

float ScrollView::maxOffset() const {
    return std::max(contentLength - viewLength(), 0.f);
}

void ScrollView::onPointerDown(const PointerEvent&) {
    glide_ = 0;
}

void ScrollView::onPointerDrag(const PointerEvent& event) {
    // Converting both ends of the movement turns screen points into this object's units, whatever
    // its scale.
    const Vec2 moved =
        localPointOf(object(), event.screenPoint) - localPointOf(object(), event.screenPoint - event.delta);
    // The content follows the pointer: dragging 10 units up in a vertical view adds 10 to the
    // offset.
    const float scrolled = -along(axis, moved);
    setOffset(offset_ + scrolled);
    // A frame without length has no speed to measure and would divide by zero.
    if (const float seconds = frameSeconds(Clock::Real); seconds > 0) {
        // Blending evens out jerky frames: from rest, a steady speed of 100 gives 40, then 64.
        glide_ = std::lerp(glide_, scrolled / seconds, kGlideResponse);
    }
}

void ScrollView::onWheel(float notches) {
    glide_ = 0;
    setOffset(offset_ - notches * kUnitsPerNotch);
}

void ScrollView::onFrame() {
    // A press anywhere stops the glide, not just one on this view.
    if (pointer().wentDown || std::abs(glide_) < kSlowestGlide) {
        glide_ = 0;
    } else if (!pointer().isHeld) {
        setOffset(offset_ + glide_ * frameSeconds(Clock::Real));
        // The power of the frame time makes the slowdown independent of the frame rate.
        glide_ *= std::pow(kGlideLeftPerSecond, frameSeconds(Clock::Real));
    }
}

void Scrollbar::onWake() {
    object().get<Widget>()->pointerRole = PointerRole::Takes;
}

void Scrollbar::onLateFrame() {
    const Axis axis = view->axis;
    float& thumbLength = axis == Axis::Vertical ? thumb->size.y : thumb->size.x;
    // Travel is the track less the thumb, so the track less the travel is the thumb's length.
    thumbLength = lengthOf(object(), axis) - travel();
    thumb->object().localPosition = {forwards(axis) * travel() * (view->fraction() - 0.5f), 0};
}

void Scrollbar::scrollTo(Vec2 screenPoint) {
    // The inverse of the placing in onLateFrame: the thumb's middle goes to the pointer, and a
    // point beyond either end counts as that end.
    view->setFraction(clamp01(along(view->axis, localPointOf(object(), screenPoint)) / travel() + 0.5f));
}

float Scrollbar::travel() const {
    const float track = lengthOf(object(), view->axis);
    // On a track of 300, a share of 0.25 gives a thumb of 75 and a travel of 225; a share of 0.05
    // would give 15, so the shortest length applies and the travel is 268.
    return track - std::max(track * view->visibleShare(), kShortestThumb);
}

} // namespace zestivo
