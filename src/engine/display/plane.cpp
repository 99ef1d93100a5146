/*
 * Lays flat local areas into the picture, where y runs down. inWorld() and onScreen() turn a world
 * or canvas placement into a centre and two axes; quad(), drawSprite() and drawText() then hand
 * the painter corners or text placed along those axes.
 */
#include "engine/display/plane.h"

#include "engine/display/camera.h"

namespace zestivo {

Plane Plane::inWorld(Vec3 centre, Vec3 right, Vec3 down) {
    const auto inPicture = [](Vec3 world) { return screenToPicture(worldToScreen(world)); };
    // Measured over a long stretch, since an axis of one pixel is lost in the rounding of a picture point.
    constexpr float kStretch = 1024;
    const auto axis = [&](Vec3 world) {
        // Subtracting the picture point of the world's origin removes the shift to the middle of
        // the picture, leaving a pure direction.
        return (inPicture(world * kStretch) - inPicture(Vec3(0))) / kStretch;
    };
    return {inPicture(centre), axis(right), axis(down)};
}

Plane Plane::onScreen(const Space& screen) {
    // The plane's down is the object's y reversed, and the picture flips y once more. For down the
    // two cancel in the y part, so an unturned object gets right (1, 0) and down (0, 1).
    return {screenToPicture(screen.origin), {screen.x.x, -screen.x.y}, {-screen.y.x, screen.y.y}};
}

std::array<Vertex, 6> Plane::quad(const Rect& area, Color tint, const Rect& uv) const {
    const Vertex topLeft{point(area.min), uv.min, tint};
    const Vertex topRight{point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, tint};
    const Vertex bottomRight{point(area.max), uv.max, tint};
    const Vertex bottomLeft{point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, tint};
    // Both triangles share the diagonal from top left to bottom right, so they meet without a gap.
    return {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft};
}

void Plane::drawSprite(Painter& painter, Sprite sprite, const Rect& area, Color tint, const Rect& uv) const {
    painter.drawTriangles(sprite, quad(area, tint, uv));
}

void Plane::drawText(Painter& painter, std::string_view text, std::string_view wholeText,
                     const TextStyle& style, Vec2 box, Color tint) const {
    if (!text.empty()) {
        painter.drawText(
            {text, wholeText.starts_with(text) ? wholeText : text, style, box, centre, right, down, tint});
    }
}

} // namespace zestivo
