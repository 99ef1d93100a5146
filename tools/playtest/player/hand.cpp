/*
 * Turns gestures into pointer presses and holds them to the skill's pace. Presses are noted by
 * frame in pressedAt_, which keeps no more than skill_.presses of them, and both isFree and make
 * judge by that list. make may step the game while it waits, so time can pass even when nothing is
 * pressed.
 */
#include "playtest/player/hand.h"

#include <cmath>

#include "playtest/game_run.h"
#include "playtest/sight.h"

namespace zestivo {
namespace {

constexpr int kFramesBetweenTaps = 10;

long framesIn(double seconds) {
    return std::lround(seconds * GameRun::kFramesPerSecond);
}

} // namespace

Hand::Hand(GameRun& game, const Skill& skill)
    : game_(game), skill_(skill), windowFrames_(framesIn(skill.inSeconds)) {}

bool Hand::make(const Gesture& gesture) {
    const bool isDouble = gesture.kind == Gesture::Kind::DoubleTap;
    while (!hasRoomFor(isDouble ? 2 : 1)) {
        game_.step();
    }
    // This is tested after the wait, since the target may have gone or been covered during those
    // steps.
    if (!gesture.target || !gesture.target->isActive() || !pressTarget(*gesture.target)) {
        return false;
    }
    const Vec2 point = picturePoint(*gesture.target);
    if (gesture.kind == Gesture::Kind::Drag) {
        notePress();
        game_.drag(point, picturePoint(*gesture.dropOn), static_cast<int>(framesIn(skill_.dragSeconds)));
        return true;
    }
    tap(point);
    if (isDouble) {
        game_.step(kFramesBetweenTaps);
        tap(point);
    }
    return true;
}

bool Hand::hasRoomFor(int presses) const {
    const auto isOlder = [this](int newerPresses, long frames) {
        return newerPresses >= std::ssize(pressedAt_) || game_.frames() - pressedAt_[newerPresses] >= frames;
    };
    // With 4 presses in 60 frames, the newest must be 15 frames old. A double tap also needs the
    // third newest, at index 4 - 2, to be 60 frames old, so that both taps fit into the window.
    return isOlder(0, windowFrames_ / skill_.presses) && isOlder(skill_.presses - presses, windowFrames_);
}

void Hand::notePress() {
    pressedAt_.push_front(game_.frames());
    if (std::ssize(pressedAt_) > skill_.presses) {
        pressedAt_.pop_back();
    }
}

void Hand::tap(Vec2 point) {
    notePress();
    game_.down(point);
    game_.step();
    game_.up();
    game_.step();
}

} // namespace zestivo
