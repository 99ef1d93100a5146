#pragma once

#include "engine/input/pointer_listener.h"

namespace zestivo {

class Widget;

enum class Axis { Vertical, Horizontal };

/// Shows a longer `content` through its object's widget, moved by dragging and by the wheel. The content's
/// origin is the middle of its top edge (of its left edge when it scrolls sideways).
class ScrollView final : public PointerListener {
public:
    Axis axis = Axis::Vertical;
    Handle<Object> content;
    float contentLength = 0;

    /// How far it is scrolled from the start, in canvas units.
    float offset() const { return offset_; }
    void setOffset(float offset);
    /// The same from 0 at the start to 1 at the end.
    float fraction() const;
    void setFraction(float fraction);
    /// The share of the content that shows at once.
    float visibleShare() const;

    bool takesDrags() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onWheel(float notches) override;

private:
    void onWake() override;
    void onFrame() override;
    float viewLength() const;
    float maxOffset() const;

    float offset_ = 0;
    /// Canvas units a second; a flick glides on and slows down.
    float glide_ = 0;
};

/// Makes its object's widget the track of a scroll view: the thumb shows the position, and a press or drag
/// sets it.
class Scrollbar final : public PointerListener {
public:
    Handle<ScrollView> view;
    /// On a child of the track.
    Handle<Widget> thumb;

    bool takesDrags() const override { return true; }
    void onPointerDown(const PointerEvent& event) override { scrollTo(event.screenPoint); }
    void onPointerDrag(const PointerEvent& event) override { scrollTo(event.screenPoint); }

private:
    void onWake() override;
    void onLateFrame() override;
    void scrollTo(Vec2 screenPoint);
    /// How far the thumb can move along the track.
    float travel() const;
};

} // namespace zestivo
