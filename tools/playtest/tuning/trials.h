#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "playtest/player/skill.h"

namespace zestivo {

/// A level as its plan has it, but with a score target that cannot be met, so that it is played right out.
struct Trial {
    int restaurant;
    int level;
    Skill skill;
    /// How many upgrades the kitchen has, bought in the order that the game recommends them.
    int upgrades = 0;
    bool isFullyUpgraded = false;
};

/// A moment at which the level could end: the room stood empty, or time was up.
struct Ending {
    int score;
    int coins;
};

/// What several plays of a trial came to.
struct Findings {
    /// In rising order.
    std::vector<int> scores;
    /// For each play, in the order that they came, with the last at the end of the time.
    std::vector<std::vector<Ending>> endings;
    /// The scores at which the room stood empty, or all but. The level would have ended at any of them that
    /// met its target.
    std::set<int> emptyRoomScores;

    /// The score that this share of the plays fell short of.
    int scoreAt(double share) const;
    /// What a play earns on average when its level ends as soon as the room is empty with this score met.
    int meanCoinsWith(int target) const;
};

/// Long enough for the last customer to be served, however slowly they come.
int timeLimitOf(int restaurant, int level);
/// One for each of the plan's targets.
std::vector<int> targetAmounts(int restaurant, int level, int scoreTarget);

Findings runTrial(const Trial& trial, int plays, std::uint64_t seed);

} // namespace zestivo
