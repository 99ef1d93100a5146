#pragma once

#include <array>

#include "engine/display/painter.h"

namespace zestivo {

/// A flat local space as it lies in the picture, with x to the right and y downwards; everything is drawn on
/// one.
struct Plane {
    Vec2 centre;
    Vec2 right;
    Vec2 down;

    /// From a centre and two axes in the world.
    static Plane inWorld(Vec3 centre, Vec3 right, Vec3 down);
    /// The xy plane of an object on a canvas.
    static Plane onScreen(const Space& screen);

    Vec2 point(Vec2 local) const { return centre + right * local.x + down * local.y; }

    /// The two triangles that lay the `uv` part of a sprite over `area` of the plane.
    std::array<Vertex, 6> quad(const Rect& area, Color tint, const Rect& uv) const;

    /// Draws the `uv` part of the sprite over `area` of the plane.
    void drawSprite(Painter& painter, Sprite sprite, const Rect& area, Color tint,
                    const Rect& uv = {Vec2(0), Vec2(1)}) const;
    void drawText(Painter& painter, std::string_view text, std::string_view wholeText, const TextStyle& style,
                  Vec2 box, Color tint) const;
};

} // namespace zestivo
