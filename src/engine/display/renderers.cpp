/*
 * Turns each kind of renderer into calls on the painter. Every draw() builds a Plane from the
 * object's world space, whose axes already carry scale and rotation, and then places a sprite, a
 * text or a fan of triangles on it.
 */
#include "engine/display/renderers.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/display/camera.h"
#include "engine/display/plane.h"

namespace zestivo {
namespace {

/// The object's xy plane, measured in pixels of the picture.
Plane pixelPlane(const Space& world) {
    // Dividing by 75 makes one local unit one pixel at scale 1; y is negated because the plane's
    // second axis points down.
    return Plane::inWorld(world.origin, world.x / kPixelsPerUnit, -world.y / kPixelsPerUnit);
}

} // namespace

void SpriteRenderer::draw(Painter& painter, const Space& world, Color tint) const {
    if (sprite) {
        Plane plane = pixelPlane(world);
        plane.right *= flipX ? -1 : 1;
        plane.drawSprite(painter, sprite, Rect::around(Vec2(0), sprite.size()), tint);
    }
}

Vec3 MeshRenderer::naturalScale(Sprite sprite) {
    // The square at scale 1 is 750 pixels wide, so a sprite of 150 by 75 gets x 0.2 and z 0.1.
    const Vec2 scale = sprite.size() / (kSide * kPixelsPerUnit);
    // The square has no thickness; a y like its other scales keeps a punch from turning it inside out.
    return {scale.x, scale.x, scale.y};
}

void MeshRenderer::draw(Painter& painter, const Space& world, Color tint) const {
    Vec2 size(kSide);
    const Vec2 scale{glm::length(world.x), glm::length(world.z)};
    // The proportions below divide by the scale, so a square shrunk to nothing has to leave first.
    if (!sprite || scale.x == 0 || scale.y == 0) {
        return;
    }
    if (keepsProportions) {
        const Vec2 room = size * scale / sprite.size();
        // Shrinks the looser side in local units, so that the object's own scale restores the
        // proportions. A 300 by 150 sprite at scale 0.2 both ways gets a local 10 by 5, which is 2
        // by 1 in the world.
        size *= std::min(room.x, room.y) / room;
    }
    Plane::inWorld(world.origin, -world.x, world.z)
        .drawSprite(painter, sprite, Rect::around(Vec2(0), size), tint);
}

void WorldText::draw(Painter& painter, const Space& world, Color tint) const {
    pixelPlane(world).drawText(painter, text, text, style, box, tint);
}

void Light::draw(Painter& painter, const Space& world, Color tint) const {
    constexpr int kSectors = 24;
    constexpr float kStrength = 0.15f;
    // Only the object's position is used; its scale and rotation do not change the glow, so the
    // range is in world units.
    const Plane plane = Plane::inWorld(world.origin, {range, 0, 0}, {0, -range, 0});
    const auto rim = [&](int sector) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(sector) / kSectors;
        return Vertex{plane.point({std::cos(angle), std::sin(angle)}), Vec2(0), tint.withAlpha(0)};
    };
    std::vector<Vertex> fan;
    for (int sector = 0; sector < kSectors; ++sector) {
        // Each slice spans 15 degrees, from a centre at 15 percent of the tint's alpha to a rim at
        // 0. Neighbouring slices compute their shared rim point from the same sector number.
        fan.insert(
            fan.end(),
            {{plane.centre, Vec2(0), tint.withAlpha(tint.a * kStrength)}, rim(sector), rim(sector + 1)});
    }
    painter.drawTriangles({}, fan);
}

} // namespace zestivo
