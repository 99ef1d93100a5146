/*
 * Turns random numbers into gestures and pauses, and into leaving, restarting and killing the
 * game. An act is drawn by weight, carried out at a point that is mostly on something pressable,
 * and followed by a few frames. All the draws come from the caller's generator, so adding,
 * removing or reordering one changes the rest of the run for a given seed.
 */
#include "playtest/monkey/random_hand.h"

#include <array>

#include "engine/display/camera.h"
#include "engine/scene/search.h"
#include "playtest/game_run.h"
#include "playtest/sight.h"

namespace zestivo {
namespace {

/// Out of a thousand, by RandomHand's order of acts.
constexpr std::array kWeights{
    /* Press */ 640, /* DoublePress */ 90, /* Drag */ 110,  /* PressAnywhere */ 60,
    /* Wait */ 80,   /* Leave */ 10,       /* Restart */ 6, /* Kill */ 4,
};

constexpr int kMostFramesAfter = 30;
constexpr int kMostFramesBetweenPresses = 8;
constexpr int kMostDragFrames = 40;
constexpr int kMostWaitSeconds = 6;
/// Away, only the date moves: long enough for a new day now and then.
constexpr int kMostHoursAway = 30;
constexpr float kJitterPixels = 6;

} // namespace

void RandomHand::act() {
    switch (choose()) {
        case Act::Press:
            press(somewhere());
            break;
        case Act::DoublePress:
            doublePress();
            break;
        case Act::Drag:
            drag();
            break;
        case Act::PressAnywhere:
            press(anywhere());
            break;
        case Act::Wait:
            game_.stepSeconds(anyUpTo(kMostWaitSeconds));
            break;
        case Act::Leave:
            leaveAndComeBack();
            break;
        case Act::Restart:
            game_.restart();
            break;
        case Act::Kill:
            // The game has to be started again at once, because the step below needs it running.
            game_.kill();
            game_.restart();
            break;
    }
    // At least 1 frame and at most 31, so even a wait of 0 seconds moves the game on and a loop
    // that counts frames comes to its end.
    game_.step(1 + anyUpTo(kMostFramesAfter));
}

// The index drawn is cast to Act, so the weights and the enum must keep the same order. The
// weights add up to 1000, which makes a Press 64 in 100.
RandomHand::Act RandomHand::choose() {
    std::discrete_distribution<int> acts(kWeights.begin(), kWeights.end());
    return static_cast<Act>(acts(random_));
}

void RandomHand::press(Vec2 point) {
    game_.down(point);
    // The frame between down and up lets the game see the finger held.
    game_.step();
    game_.up();
}

void RandomHand::doublePress() {
    // Chosen once, so that both presses land on the same point even if the object has moved.
    const Vec2 point = somewhere();
    press(point);
    game_.step(1 + anyUpTo(kMostFramesBetweenPresses));
    press(point);
}

void RandomHand::drag() {
    const Vec2 from = somewhere();
    const Vec2 to = anyUpTo(1) == 0 ? somewhere() : anywhere();
    game_.drag(from, to, 1 + anyUpTo(kMostDragFrames));
}

void RandomHand::leaveAndComeBack() {
    game_.background();
    game_.step(1 + anyUpTo(kMostFramesAfter));
    // The date moves while the game is in the background, so the game meets the change on its
    // return.
    game_.setDate(game_.date() + std::chrono::hours(anyUpTo(kMostHoursAway)));
    game_.foreground();
}

Vec2 RandomHand::somewhere() {
    std::vector<Handle<Object>> objects = allActiveObjects();
    std::erase_if(objects, [](const Handle<Object>& object) { return !isPressable(*object); });
    if (objects.empty()) {
        return anywhere();
    }
    // Both ends of the range can be drawn, hence the - 1. The jitter may carry the point past the
    // edge of a small object.
    const Vec2 middle = picturePoint(*objects.at(anyUpTo(static_cast<int>(objects.size()) - 1)));
    std::uniform_real_distribution jitter(-kJitterPixels, kJitterPixels);
    return {middle.x + jitter(random_), middle.y + jitter(random_)};
}

Vec2 RandomHand::anywhere() {
    const int x = anyUpTo(static_cast<int>(kPictureWidth) - 1);
    const int y = anyUpTo(static_cast<int>(kPictureHeight) - 1);
    return {static_cast<float>(x), static_cast<float>(y)};
}

int RandomHand::anyUpTo(int highest) {
    return std::uniform_int_distribution(0, highest)(random_);
}

} // namespace zestivo
