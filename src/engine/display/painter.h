#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "engine/display/text_style.h"
#include "engine/system/assets.h"

namespace zestivo {

/// A corner of a triangle.
struct Vertex {
    Vec2 point;
    /// From (0, 0) at the sprite's top left to (1, 1).
    Vec2 uv;
    Color tint;
};

/// A text and where its box lies in the picture.
struct PaintedText {
    std::string_view text;
    /// For a text that is being typed: the whole text, which decides the line breaks and the size.
    /// `text` is then its beginning. Otherwise the two are the same.
    std::string_view wholeText;
    TextStyle style;
    Vec2 box;
    Vec2 centre;
    /// One unit of the box to the right and downwards, in the picture.
    Vec2 right;
    Vec2 down;
    Color tint;
};

/// Draws what the engine hands it, back to front. Points are pixels of the 1334 by 750 picture from the top
/// left.
class Painter {
public:
    virtual ~Painter() = default;

    /// Three vertices a triangle; without a sprite they are filled with their tint.
    virtual void drawTriangles(Sprite sprite, std::span<const Vertex> vertices) = 0;
    virtual void drawText(const PaintedText& text) = 0;
    virtual void setClip(std::optional<Rect> area) = 0;
};

} // namespace zestivo
