#pragma once

#include "engine/scene/routine.h"

namespace zestivo {

class MainGameController;
struct IntKey;

/// What the player can spend during a level: candies freeze the customers' patience, cupcakes refill it, and
/// gems stop the clock.
class LevelBoosters {
public:
    explicit LevelBoosters(MainGameController& game) : game_(game) {}

    void setUp();

    void FreezeCustomerPatience();
    /// The same, free of charge.
    void StartCandies();
    void FillCustomerPatience();
    void FreezeTime();
    static void PauseTimeDuringTutorial();
    static void ResetAllBoosters();

private:
    /// Opens the booster shop when the player is short.
    bool spend(const IntKey& stock, int amount) const;

    Routine freezePatience();
    Routine refillPatience();
    Routine stopClock();

    MainGameController& game_;
};

} // namespace zestivo
