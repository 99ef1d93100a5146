/*
 * Turns a pulse, a bob or a sway into one looping "Idle" state that moves a single property out
 * and back. Scale and height are read once, when the motion is added, so the object should be
 * placed and scaled beforehand.
 */
#include "scenes/kit/motions.h"

#include "engine/motion/animator.h"

namespace zestivo {
namespace {

void addSwing(Object& object, Property property, float from, float to, float seconds) {
    // Ending on the starting value lets the loop repeat without a jump.
    const Track track{.property = property, .keys = {{0, from}, {seconds / 2, to}, {seconds, from}}};
    object.add<Animator>().addState(
        "Idle", {.seconds = seconds, .loops = true, .clock = Clock::Real, .tracks = {track}});
}

} // namespace

void addPulse(Object& object, float amount, float seconds) {
    addSwing(object, Property::Scale, object.localScale.x, object.localScale.x * (1 + amount), seconds);
}

void addBob(Object& object, float height, float seconds) {
    addSwing(object, Property::Y, object.localPosition.y, object.localPosition.y + height, seconds);
}

void addSway(Object& object, float degrees, float seconds) {
    // Swings around upright, whatever angle the object had.
    addSwing(object, Property::Angle, -degrees, degrees, seconds);
}

} // namespace zestivo
