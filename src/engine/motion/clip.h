#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/motion/easing.h"
#include "engine/system/assets.h"

namespace zestivo {

/// What a track changes. X and Y are the local position, Angle is about z, Fill is an image's, and Active
/// switches the object on from 0.5 upwards.
enum class Property { X, Y, Scale, ScaleX, ScaleY, Angle, Opacity, Fill, Active };

struct Keyframe {
    float time;
    float value;
    /// How the value gets here from the keyframe before.
    Ease ease = Ease::InOut;
};

/// One property over time. It holds its first value before the first keyframe and its last after the last.
struct Track {
    /// A path below the animator's object; empty for that object itself.
    std::string target{};
    Property property;
    std::vector<Keyframe> keys;
};

/// Pictures shown in turn, evenly over the clip, on the target's image or picture renderer.
struct Flipbook {
    std::string target{};
    std::vector<Sprite> frames;
};

struct ClipEvent {
    float time;
    std::function<void()> action;
};

/// A key-framed animation.
struct Clip {
    float seconds = 0;
    bool loops = false;
    Clock clock = Clock::Game;
    std::vector<Track> tracks{};
    std::vector<Flipbook> flipbooks{};
    /// In order of time.
    std::vector<ClipEvent> events{};
    /// The state that follows when this one ends; with none it holds its last pose.
    std::string next{};
};

/// The value of a keyed curve at a time.
float sample(const std::vector<Keyframe>& keys, float time);

} // namespace zestivo
