/*
 * Keeps a list of the enabled colliders and finds which of them a screen point hits. castRay()
 * turns the point into world space and walks the whole list, and liesBefore() settles which of two
 * overlapping areas wins.
 */
#include "engine/input/collider.h"

#include <cmath>
#include <vector>

#include "engine/display/camera.h"

namespace zestivo {
namespace {

RunLocal<std::vector<Handle<Collider>>> runningColliders;

bool liesBefore(const Collider& one, const Collider& other) {
    const float depth = one.object().position().z;
    const float otherDepth = other.object().position().z;
    constexpr float kSameDepth = 0.0005f;
    return std::abs(depth - otherDepth) > kSameDepth ? depth < otherDepth : one.serial() > other.serial();
}

} // namespace

Rect Collider::worldArea() const {
    return Rect::around(Vec2(object().position()) + offset, size);
}

void Collider::onEnable() {
    runningColliders->push_back(*this);
}

void Collider::onDisable() {
    std::erase(*runningColliders, Handle<Collider>(*this));
}

Handle<Object> castRay(Vec2 screenPoint) {
    const Vec2 world = screenToWorld(screenPoint);
    Handle<Collider> nearest;
    for (const Handle<Collider>& collider : *runningColliders) {
        if (collider && collider->worldArea().contains(world) &&
            (!nearest || liesBefore(*collider, *nearest))) {
            nearest = collider;
        }
    }
    return nearest ? &nearest->object() : nullptr;
}

} // namespace zestivo
