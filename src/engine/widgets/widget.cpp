/*
 * Works out where widgets lie on the screen and draws images and texts there. Image::draw first
 * settles the size shown, then picks one of three ways: a radial fan, nine slices, or one plain
 * quad. All of them build their shapes in the widget's local units and let a Plane made from the
 * screen space place them. Hit tests go the other way, bringing the screen point into local units.
 */
#include "engine/widgets/widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <numbers>

#include "engine/display/plane.h"
#include "engine/widgets/canvas.h"

namespace zestivo {
namespace {

/// Draws corners as they are, edges stretched one way and the middle stretched both ways.
void drawSliced(Painter& painter, const Plane& plane, Sprite sprite, const Rect& area, float border,
                Color tint) {
    // Where the area is too small for two corners, they shrink to share it.
    const Vec2 corner = glm::min(Vec2(border / kCanvasScale), area.size() / 2.f);
    // The corner is measured twice from the same border: in canvas units for the area, and here as
    // a share of the sprite.
    const Vec2 uvCorner = border / sprite.size();
    // Four lines each way bound three by three cells; a cell takes its x from the column's lines
    // and its y from the row's.
    const std::array points{area.min, area.min + corner, area.max - corner, area.max};
    const std::array uvs{Vec2(0), uvCorner, 1.f - uvCorner, Vec2(1)};
    // All in one go, so that the painter treats the cells alike and leaves no seam between them.
    std::vector<Vertex> cells;
    for (std::size_t row = 0; row + 1 < points.size(); ++row) {
        for (std::size_t column = 0; column + 1 < points.size(); ++column) {
            const auto cell = [&](const auto& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            std::ranges::copy(plane.quad(cell(points), tint, cell(uvs)), std::back_inserter(cells));
        }
    }
    painter.drawTriangles(sprite, cells);
}

/// Draws a slice of the rectangle, clockwise from the top, as a fan of up to eight triangles.
void drawRadial(Painter& painter, const Plane& plane, Sprite sprite, Vec2 size, float fill, Color tint) {
    // Eighths of a turn end at the corners and the middles of the edges, so no triangle's outer
    // side cuts across a corner.
    constexpr float kOctant = 1.f / 8;
    const auto vertex = [&](Vec2 unit) {
        return Vertex{plane.point(unit * size / 2.f), (unit + 1.f) / 2.f, tint};
    };
    const auto onEdge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 direction{std::sin(angle), -std::cos(angle)};
        // Dividing by the larger part pushes the direction out to the edge of the square: an
        // eighth of a turn, about (0.71, -0.71), becomes the corner (1, -1).
        return vertex(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vertex> fan;
    // A fill of 0.3 takes three triangles: to 0.125, to 0.25, and a narrow last one to 0.3.
    for (float from = 0; from < fill; from += kOctant) {
        fan.insert(fan.end(), {vertex(Vec2(0)), onEdge(from), onEdge(std::min(from + kOctant, fill))});
    }
    painter.drawTriangles(sprite, fan);
}

} // namespace

Rect Widget::screenArea() const {
    const Space screen = object().worldSpace();
    // Adds up how far both axes reach each way, so an unscaled square of 100 turned by 45 degrees
    // covers about 141 by 141.
    const Vec2 extent = glm::abs(Vec2(screen.x)) * size.x + glm::abs(Vec2(screen.y)) * size.y;
    return Rect::around(screen.origin, extent);
}

bool Widget::contains(Vec2 screenPoint) const {
    const Space screen = object().worldSpace();
    // A widget scaled to nothing along an axis has no local point to convert to, and cannot be
    // hit.
    if (screen.x == Vec3(0) || screen.y == Vec3(0)) {
        return false;
    }
    return Rect::around(Vec2(0), size).contains(screen.localPoint({screenPoint, screen.origin.z}));
}

Image::Image(Sprite initial) : Widget(initial.size() / kCanvasScale), sprite(initial) {}

void Image::setFill(float fill) {
    fill_ = clamp01(fill);
}

void Image::draw(Painter& painter, const Space& screen, Color tint) const {
    if (fill_ <= 0 || tint.a <= 0) {
        return;
    }
    Vec2 shown = size;
    if (sprite && keepsProportions) {
        // The tighter direction decides: a 100 by 50 sprite in a 100 by 100 rectangle has room for
        // 1 and 2 times its size, and stays 100 by 50.
        const Vec2 room = size / sprite.size();
        shown = sprite.size() * std::min(room.x, room.y);
    }
    const Plane plane = Plane::onScreen(screen);
    // A full radial image goes on to the rectangle below, where its border counts.
    if (fillStyle == FillStyle::Radial && fill_ < 1) {
        drawRadial(painter, plane, sprite, shown, fill_, tint);
        return;
    }
    // The left edge stays put while the right one follows the fill: 200 wide at 0.25 runs from
    // -100 to -50.
    const Rect area{-shown / 2.f, {shown.x * (fill_ - 0.5f), shown.y / 2}};
    // The sliced image fits its whole border into the shortened area, whereas the plain one cuts
    // the sprite off at the fill.
    if (sprite && border > 0) {
        drawSliced(painter, plane, sprite, area, border, tint);
    } else {
        plane.drawSprite(painter, sprite, area, tint, {Vec2(0), {fill_, 1}});
    }
}

void Text::draw(Painter& painter, const Space& screen, Color tint) const {
    Plane::onScreen(screen).drawText(painter, text, wholeText, style, size, tint);
}

} // namespace zestivo
