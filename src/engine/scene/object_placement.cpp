/*
 * Converts placements between an object's own space and the world. What is stored is local: a
 * position, a scale and Euler degrees wrapped to one turn. World values are worked out afresh on
 * each call by walking up the parents, with rotations combined as quaternions. After a change of
 * parent, placeInParent() uses the same setters to restore the world placement taken before it.
 */
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <utility>

#include "engine/scene/object.h"

namespace zestivo {
namespace {

constexpr float kFullTurn = 360;
/// This near to a quarter turn about x, the turns about y and z can no longer be told apart.
constexpr double kGimbalLock = 0.99999;

// Rotations are worked out in double precision, so that quarter turns survive a change of parent.

glm::dquat rotationOf(Vec3 degrees) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    // The rightmost factor acts first. anglesOf() takes the matrix apart on the strength of this
    // order, so the two must change together.
    return glm::angleAxis(radians.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(radians.x, glm::dvec3(1, 0, 0)) *
           glm::angleAxis(radians.z, glm::dvec3(0, 0, 1));
}

Vec3 anglesOf(const glm::dquat& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, for which asin() gives no number.
    const double sineX = glm::clamp(-axes[2].y, -1.0, 1.0);
    glm::dvec3 radians{std::asin(sineX), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    if (std::abs(sineX) > kGimbalLock) {
        // Here both arguments of the usual atan2() calls are close to zero, so y takes the whole
        // remaining turn and z becomes 0. For x 90, y 30, z 10 the result is 90, 20, 0, which is
        // the same rotation.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
        radians.z = 0;
    }
    return glm::degrees(radians);
}

glm::dquat worldRotation(Handle<Object> object) {
    return object ? worldRotation(object->parent()) * rotationOf(object->localAngles())
                  : glm::dquat(1, 0, 0, 0);
}

float wrapped(float degrees) {
    // Rounds down, so negative angles come out positive too: -90 becomes 270 and 450 becomes 90.
    const float within = degrees - kFullTurn * std::floor(degrees / kFullTurn);
    // A tiny negative angle plus 360 can round to exactly 360, which is outside the range and
    // becomes 0.
    return within < kFullTurn ? within : 0;
}

/// The scale along one axis that gives it the length it has in `wanted`.
float scaleToMatch(Vec3 wanted, Vec3 atScaleOne, float oldScale) {
    const float unit = glm::length(atScaleOne);
    // A length has no sign, so a mirrored axis takes it from the old scale: length 3 over unit 2
    // with old scale -1 gives -1.5. If a parent flattens the axis to nothing, the old scale stays.
    return unit > 0 ? std::copysign(glm::length(wanted) / unit, oldScale) : oldScale;
}

} // namespace

void Object::setLocalAngles(Vec3 degrees) {
    localAngles_ = {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

void Object::turn(float degrees) {
    setLocalAngles(localAngles_ + Vec3(0, 0, degrees));
}

Vec3 Object::position() const {
    return parent_ ? parent_->worldSpace().point(localPosition) : localPosition;
}

void Object::setPosition(Vec3 world) {
    localPosition = parent_ ? parent_->worldSpace().localPoint(world) : world;
}

void Object::setAngles(Vec3 worldDegrees) {
    const glm::dquat above = worldRotation(parent());
    const bool parentIsUnturned = above == glm::dquat(1, 0, 0, 0);
    // Under an unturned parent the degrees are stored as given. The way through a quaternion would
    // turn 100, 0, 0 into the equal but different 80, 180, 180.
    setLocalAngles(parentIsUnturned ? worldDegrees
                                    : anglesOf(glm::inverse(above) * rotationOf(worldDegrees)));
}

Vec3 Object::angles() const {
    return anglesOf(worldRotation(parent()) * rotationOf(localAngles_));
}

Space Object::localSpace() const {
    Space space;
    if (localAngles_ != Vec3(0)) {
        const glm::mat3 axes = glm::mat3_cast(rotationOf(localAngles_));
        space = {axes[0], axes[1], axes[2]};
    }
    return {space.x * localScale.x, space.y * localScale.y, space.z * localScale.z, localPosition};
}

Space Object::worldSpace() const {
    // The stage's top and the scene roots never move.
    return parent() ? parent_->worldSpace() * localSpace() : localSpace();
}

void Object::placeInParent(const Space& world, Vec3 worldDegrees) {
    setPosition(world.origin);
    setAngles(worldDegrees);
    // The scale is set to 1 to measure how long the new ancestors make each axis, which depends on
    // the angles just set. An axis of world length 2 under a parent scaled by 4 gets 0.5.
    const Vec3 oldScale = std::exchange(localScale, Vec3(1));
    const Space unscaled = worldSpace();
    localScale = {scaleToMatch(world.x, unscaled.x, oldScale.x),
                  scaleToMatch(world.y, unscaled.y, oldScale.y),
                  scaleToMatch(world.z, unscaled.z, oldScale.z)};
}

} // namespace zestivo
