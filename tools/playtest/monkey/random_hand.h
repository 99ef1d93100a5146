#pragma once

#include <random>

#include "engine/core/math.h"

namespace zestivo {

class GameRun;

/// Does what a small child does with the game: presses, double-presses and drags, mostly on what can be
/// pressed; leaves it and comes back; and closes it or pulls the plug.
class RandomHand {
public:
    RandomHand(GameRun& game, std::mt19937_64& random) : game_(game), random_(random) {}

    /// One gesture or one pause, with the frames that follow it.
    void act();

private:
    enum class Act { Press, DoublePress, Drag, PressAnywhere, Wait, Leave, Restart, Kill };

    Act choose();
    void press(Vec2 point);
    void doublePress();
    void drag();
    void leaveAndComeBack();
    /// One of the objects that a press reaches now, or a point anywhere when there is none.
    Vec2 somewhere();
    Vec2 anywhere();
    int anyUpTo(int highest);

    GameRun& game_;
    std::mt19937_64& random_;
};

} // namespace zestivo
