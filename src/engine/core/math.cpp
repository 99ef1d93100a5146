/*
 * Geometry for rectangles, nested spaces and easing. A Space sends a point outwards as a weighted
 * sum of its axes, and localPoint() solves for those weights on the way back.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace zestivo {

bool Rect::contains(Vec2 point) const {
    // The low edges count as inside and the high ones do not, so a point on the border between two
    // adjoining rectangles falls in just one.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

bool Rect::overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // The outer maximum turns a miss into an empty rectangle: spans 0..2 and 5..8 give 5..5 rather
    // than 5..2.
    return {low, glm::max(low, glm::min(max, other.max))};
}

Vec3 Space::localPoint(Vec3 outer) const {
    const Vec3 offset = outer - origin;
    // Cramer's rule: the triple product is the volume spanned by the axes, which also copes with
    // axes that are not perpendicular.
    const float volume = glm::dot(x, glm::cross(y, z));
    if (volume != 0) {
        const Vec3 shares{glm::dot(offset, glm::cross(y, z)), glm::dot(offset, glm::cross(z, x)),
                          glm::dot(offset, glm::cross(x, y))};
        return shares / volume;
    }
    // With no volume the division is impossible, so each axis is measured by its own projection; a
    // flattened z still leaves x and y usable, exactly so while those two are perpendicular.
    const auto along = [&](Vec3 axis) {
        const float lengthSquared = glm::dot(axis, axis);
        return lengthSquared > 0 ? glm::dot(offset, axis) / lengthSquared : 0;
    };
    return {along(x), along(y), along(z)};
}

Space Space::operator*(const Space& inner) const {
    return {direction(inner.x), direction(inner.y), direction(inner.z), point(inner.origin)};
}

float distance(Vec3 from, Vec3 to) {
    return glm::length(to - from);
}

float clamp01(float value) {
    // Written so that a NaN, such as no time out of no time, becomes 0.
    return value > 0 ? std::min(value, 1.f) : 0;
}

float smoothStep(float from, float to, float progress) {
    return glm::mix(from, to, glm::smoothstep(0.f, 1.f, progress));
}

} // namespace zestivo
