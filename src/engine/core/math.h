#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace zestivo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// A colour whose channels run from 0 to 1; the default is opaque white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color grey(float level) { return {level, level, level, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle between two corners.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 centre() const { return (min + max) / 2.f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 point) const;
    bool overlaps(const Rect& other) const;
    Rect intersection(const Rect& other) const;
};

/// Where a local space lies in another: its three axes, scale included, and its origin.
struct Space {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin{0};

    Vec3 direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
    Vec3 point(Vec3 local) const { return origin + direction(local); }
    /// The inverse of point(); an axis that is scaled to nothing gives 0.
    Vec3 localPoint(Vec3 outer) const;
    Space operator*(const Space& inner) const;
};

float distance(Vec3 from, Vec3 to);
float clamp01(float value);
/// Hermite interpolation with `progress` clamped to 0..1.
float smoothStep(float from, float to, float progress);

} // namespace zestivo
