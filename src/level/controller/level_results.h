#pragma once

#include <optional>

#include "level/controller/level_score.h"

// What a finished level leaves in the saved progress.

namespace zestivo {

/// Everything that the rewards of a win depend on.
struct Win {
    int score = 0;
    StarScores scores{};
    /// The level's status until now.
    int starsBefore = 0;
    int starsForKey = 0;
    bool hasKey = false;
    int coins = 0;
    bool hasDoubleProfit = false;
};

struct WinRewards {
    /// The best so far.
    int stars = 0;
    bool isKeyWon = false;
    bool isKeyMissed = false;
    int coins = 0;
    /// For a three-star score. Double profit pays twice this again on top.
    int gems = 0;
    int extraGems = 0;

    bool operator==(const WinRewards&) const = default;
};

WinRewards rewardsOf(const Win& win);

/// The page of the level list whose levels fall into place after a win that leaves the player this many keys.
std::optional<int> fallingPageFor(int keys, int level);

/// Whether this win is a moment to point out that a key has been missed.
bool isKeyLessonDue(int keys, int globalLevel);

/// What a finished level paid, as its result popup tells it.
struct Takings {
    int coins = 0;
    int gems = 0;
    bool isKeyWon = false;
};

/// Each stores the whole result of the level at once and says what it paid.
Takings storeWin(const MainGameController& game);
Takings storeLoss(const MainGameController& game);

/// Hands what was paid to the result popup, which shows it when it opens.
void showTakings(const Takings& takings);

} // namespace zestivo
