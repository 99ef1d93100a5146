/*
 * Builds a curtain of two cloud halves that slide in to cover the screen and out again, as two
 * animator states on one holder. slide() makes the tracks of both halves from those of the right
 * one, so they stay symmetric. The holder starts hidden, has to be made active before a state can
 * be seen, and is hidden again when the opening state ends.
 */
#include "scenes/start/cloud_holder.h"

#include "engine/system/audio.h"
#include "frontend/start_up/cloud_curtain.h"
#include "scenes/kit/widgets.h"

namespace zestivo {
namespace {

// How far from the middle each half stands.
constexpr float kClosedX = 173;
constexpr float kOpenX = 900;

/// The halves rush together and then keep pressing on a little, so that the closed curtain is never still.
constexpr float kMeetingX = 200;
constexpr float kMeetingSeconds = 0.8f;

Clip slide(float seconds, std::vector<Keyframe> right) {
    std::vector<Keyframe> left = right;
    for (Keyframe& key : left) {
        // Mirrors the positions about the middle: 900, 200 and 173 become -900, -200 and -173.
        key.value = -key.value;
    }
    const auto whoosh = [sound = loadSound("sounds/clouds")] { playSound(sound); };
    return {.seconds = seconds,
            .tracks = {{"Left", Property::X, std::move(left)}, {"Right", Property::X, std::move(right)}},
            .events = {{0.01f, whoosh}}};
}

} // namespace

Object& addCloudHolder(Object& canvas) {
    using namespace cloudCurtain;

    Object& holder = addHidden(canvas, "CloudHolder");
    holder.add<Widget>(kCanvasSize).pointerRole = PointerRole::Takes;
    addImage(holder, "Right", "world/curtain").object().localScale.x = -1;
    addImage(holder, "Left", "world/curtain");

    Clip closing =
        slide(kClosedAfterSeconds,
              {{0, kOpenX}, {kMeetingSeconds, kMeetingX, Ease::Out}, {kClosedAfterSeconds, kClosedX}});
    Clip opening = slide(kOpeningSeconds, {{0, kClosedX}, {kOpeningSeconds, kOpenX, Ease::In}});
    // Without this the parted curtain would stay active and go on taking presses.
    opening.events.push_back({kOpeningSeconds, callTo(holder, &Object::setActive, false)});
    holder.add<Animator>().addState(kClosing, std::move(closing)).addState(kOpening, std::move(opening));
    return holder;
}

} // namespace zestivo
