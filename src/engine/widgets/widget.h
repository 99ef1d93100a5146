#pragma once

#include <string>

#include "engine/display/text_style.h"
#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Painter;

/// What a widget does with a press on its rectangle.
enum class PointerRole { Ignores, Takes, TakesAndPassesOn };

/// A rectangle on a canvas, centred on its object; an object has at most one. This plain kind draws nothing.
class Widget : public Component {
public:
    explicit Widget(Vec2 initialSize = Vec2(0)) : size(initialSize) {}

    Vec2 size;
    Color color{};
    PointerRole pointerRole = PointerRole::Ignores;
    /// What lies below it in the tree is neither drawn nor pressed outside its rectangle.
    bool clipsChildren = false;

    /// How a pressed or switched-off button shows it: these change the drawing of the widget and of
    /// everything below it, and leave the objects' placements to whatever animates them.
    float lookScale = 1;
    Color lookTint{};

    /// The upright rectangle that it covers, in screen points.
    Rect screenArea() const;
    bool contains(Vec2 screenPoint) const;

    virtual void draw(Painter& /*painter*/, const Space& /*screen*/, Color /*tint*/) const {}
};

/// How much of an image shows while its fill is below 1. Radial runs clockwise from the top.
enum class FillStyle { Horizontal, Radial };

/// A picture on a canvas, or a plain rectangle of its colour when it has no sprite.
class Image final : public Widget {
public:
    /// As large as the sprite is in its sheet.
    explicit Image(Sprite initial = {});

    Sprite sprite;
    /// Nine-slice: this many pixels along each edge of the sprite are not stretched.
    float border = 0;
    /// Fits the sprite inside the rectangle without stretching it.
    bool keepsProportions = false;
    FillStyle fillStyle = FillStyle::Horizontal;

    float fill() const { return fill_; }
    /// Clamped to 0..1.
    void setFill(float fill);

    void draw(Painter& painter, const Space& screen, Color tint) const override;

private:
    float fill_ = 1;
};

/// A text on a canvas, set in the widget's rectangle.
class Text final : public Widget {
public:
    std::string text;
    TextStyle style;
    /// For a text that is being typed, what it will be in the end, so that its lines do not jump as it grows.
    std::string wholeText;

    void draw(Painter& painter, const Space& screen, Color tint) const override;
};

} // namespace zestivo
