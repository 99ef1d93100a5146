/*
 * Plays clips by writing their sampled values straight into objects once a frame. play() and
 * trigger() lead to begin(), which resets the time and shows the first pose; after that advance()
 * adds the frame's time, poses, raises the events that are due and then loops, moves to the next
 * state or finishes. Event actions may call back into the same animator, so `plays_` counts the
 * beginnings and lets raiseEvents() notice that the clip was changed under it.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/display/renderers.h"
#include "engine/frame_steps.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr float kActiveFrom = 0.5f;

RunLocal<std::vector<Handle<Animator>>> runningAnimators;

void setProperty(Object& object, Property property, float value) {
    switch (property) {
        case Property::X:
            object.localPosition.x = value;
            break;
        case Property::Y:
            object.localPosition.y = value;
            break;
        case Property::Scale:
            object.localScale = {value, value, object.localScale.z};
            break;
        case Property::ScaleX:
            object.localScale.x = value;
            break;
        case Property::ScaleY:
            object.localScale.y = value;
            break;
        case Property::Angle:
            // Keeps the angles about x and y and replaces the one about z.
            object.setLocalAngles({Vec2(object.localAngles()), value});
            break;
        case Property::Opacity:
            object.opacity = clamp01(value);
            break;
        case Property::Fill:
            object.get<Image>()->setFill(value);
            break;
        case Property::Active:
            // A track that runs from 0 to 1 switches the object on when its eased value reaches
            // 0.5.
            object.setActive(value >= kActiveFrom);
            break;
    }
}

void showSprite(Object& object, Sprite sprite) {
    if (const Handle<Image> image = object.get<Image>()) {
        image->sprite = sprite;
    } else {
        object.get<PictureRenderer>()->sprite = sprite;
    }
}

} // namespace

Animator& Animator::addState(std::string name, Clip clip) {
    states_.push_back({std::move(name), std::move(clip)});
    return *this;
}

Animator& Animator::addTrigger(std::string trigger, std::string state) {
    triggers_.push_back({std::move(trigger), std::move(state)});
    return *this;
}

void Animator::play(std::string_view state) {
    const auto found = std::ranges::find(states_, state, &State::name);
    if (found == states_.end()) {
        throw std::runtime_error("no state " + std::string(state) + " on " + object().path());
    }
    begin(found - states_.begin());
}

void Animator::trigger(std::string_view trigger) {
    const auto found = std::ranges::find(triggers_, trigger, &Trigger::name);
    if (found == triggers_.end()) {
        throw std::runtime_error("no trigger " + std::string(trigger) + " on " + object().path());
    }
    play(found->state);
}

// Throws std::out_of_range while no state has been added.
const std::string& Animator::state() const {
    return states_.at(current_).name;
}

bool Animator::hasFinished() const {
    return finished_;
}

void Animator::onEnable() {
    runningAnimators->push_back(*this);
    begin(current_);
}

// Back to the first state, so that the next enabling starts there unless play() has chosen another
// in the meantime.
void Animator::onDisable() {
    std::erase(*runningAnimators, Handle<Animator>(*this));
    begin(0);
}

// While the animator is off this merely records the state; onEnable() begins it again and then
// poses.
void Animator::begin(std::size_t state) {
    current_ = state;
    time_ = 0;
    nextEvent_ = 0;
    finished_ = false;
    ++plays_;
    if (isRunning() && !states_.empty()) {
        pose();
    }
}

// With a speed of 0 or less nothing is written, so other code can move the targets without being
// overruled.
void Animator::advance() {
    if (finished_ || speed <= 0 || states_.empty()) {
        return;
    }
    const Clip& clip = states_[current_].clip;
    time_ += frameSeconds(clip.clock) * speed;
    // Before the events, so that their actions find the objects as they stand in this frame.
    pose();
    if (!raiseEvents() || time_ < clip.seconds) {
        return;
    }
    // The surplus carries over: at 2.3 seconds in a clip of 2, this frame shows the end and the
    // next goes on from 0.3. A looping clip of no length falls through to the other branches,
    // since fmod by zero gives no number.
    if (clip.loops && clip.seconds > 0) {
        time_ = std::fmod(time_, clip.seconds);
        nextEvent_ = 0;
    } else if (!clip.next.empty()) {
        play(clip.next);
    } else {
        finished_ = true;
    }
}

void Animator::pose() {
    const Clip& clip = states_[current_].clip;
    // A long frame can pass the end, and the last pose must still be shown exactly.
    const float time = std::min(time_, clip.seconds);
    for (const Track& track : clip.tracks) {
        setProperty(target(track.target), track.property, sample(track.keys, time));
    }
    for (const Flipbook& flipbook : clip.flipbooks) {
        const std::size_t count = flipbook.frames.size();
        // Four frames over 2 seconds at 1.2 give 0.6 * 4 = 2.4, so frame 2. At the very end the
        // result is 4, which is why it is capped to 3 below.
        const auto frame = static_cast<std::size_t>(clamp01(time / clip.seconds) * static_cast<float>(count));
        showSprite(target(flipbook.target), flipbook.frames.at(std::min(frame, count - 1)));
    }
}

bool Animator::raiseEvents() {
    const unsigned play = plays_;
    const std::vector<ClipEvent>& events = states_[current_].clip.events;
    while (isRunning() && nextEvent_ < events.size() && events[nextEvent_].time <= time_) {
        // Stepped past before the action runs, so an event that holds the animator is not raised
        // again when the speed comes back.
        const ClipEvent& event = events[nextEvent_++];
        const float eventTime = event.time;
        event.action();
        if (plays_ != play) {
            return false;
        }
        if (speed <= 0) {
            // Held where the event is, however far a long frame has carried the clip past it.
            time_ = eventTime;
            pose();
            return false;
        }
    }
    return isRunning();
}

// The path is looked up again for every track and flipbook at each pose.
Object& Animator::target(const std::string& path) const {
    if (path.empty()) {
        return object();
    }
    const Handle<Object> found = object().find(path);
    if (!found) {
        throw std::runtime_error("a clip of " + object().path() + " animates " + path +
                                 ", which is not there");
    }
    return *found;
}

void steps::advanceAnimators() {
    // A copy, because an event may switch animators on and off.
    for (const Handle<Animator>& animator : std::vector(*runningAnimators)) {
        // An earlier animator's event may have removed this one or switched it off since the copy
        // was made. One switched on meanwhile is not in the copy and first advances in the next
        // frame.
        if (animator && animator->isRunning()) {
            animator->advance();
        }
    }
}

} // namespace zestivo
