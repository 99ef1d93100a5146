#pragma once

#include <deque>

#include "engine/scene/object.h"
#include "playtest/player/skill.h"

namespace zestivo {

class GameRun;

/// One thing to do with the pointer.
struct Gesture {
    enum class Kind { Tap, DoubleTap, Drag };

    Handle<Object> target;
    Kind kind = Kind::Tap;
    /// Where a drag ends.
    Handle<Object> dropOn{};
};

/// Makes a player's gestures, evenly paced and never faster than its skill allows.
class Hand {
public:
    Hand(GameRun& game, const Skill& skill);

    bool isFree() const { return hasRoomFor(1); }
    /// Waits until the skill allows it. False, with nothing pressed, if a press would then miss the target.
    bool make(const Gesture& gesture);

private:
    bool hasRoomFor(int presses) const;
    void notePress();
    void tap(Vec2 point);

    GameRun& game_;
    Skill skill_;
    long windowFrames_;
    /// The frames of the latest presses, newest first.
    std::deque<long> pressedAt_;
};

} // namespace zestivo
