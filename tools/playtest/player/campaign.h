#pragma once

#include <functional>
#include <vector>

#include "data/restaurants.h"
#include "playtest/player/level_player.h"

namespace zestivo {

inline constexpr int kMostTriesAtLevel = 10;

struct CampaignRules {
    Skill skill = kExpert;
    /// Beyond those that the kitchen lesson insists on.
    bool buysUpgrades = true;
};

struct CampaignPlay {
    LevelResult result;
    /// At this level, from 1.
    int attempt;
    /// The kitchen's upgrades that were still for sale as the play began.
    int upgradesLeft;
    /// What the player had before it went shopping for this play.
    int coinsBeforeShopping;
};

struct Campaign {
    std::vector<CampaignPlay> plays;
    int keys = 0;
    int gemsSpent = 0;
    /// The popup that says so was shown and closed.
    bool hasReachedTheEnd = false;

    int mostTries() const;
    int threeStarsFirstTry() const;
};

/// Plays a fresh install from the splash to the end by presses alone: each level until it has given its key,
/// and before each play the upgrades that the game recommends, as far as the coins go. It gives up after
/// kMostTriesAtLevel at one level.
Campaign playCampaign(GameRun& game, const CampaignRules& rules,
                      const std::function<void(const LevelResult&)>& onPlayed = {});

} // namespace zestivo
