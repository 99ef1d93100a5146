#pragma once

// Progress that is written instead of played for, so that a run can begin late in the game. Call these before
// the first frame.

namespace zestivo {

class GameRun;

/// Stores a player who has seen the story and every lesson, and has won nothing.
void skipStoryAndLessons();
/// Stores the levels before this global one as won with three stars and their keys, and that one as open.
void winLevelsBefore(int globalLevel);
/// Stores every item of the kitchen at its top level.
void upgradeFully(int restaurant);

/// One level, and how the player comes to it.
struct LevelSetUp {
    int restaurant;
    /// Within the restaurant, from 0.
    int level;
    bool isFullyUpgraded = false;
    /// It has been won before, with one star, and so has its second targets.
    bool isReplay = false;
    /// A row of kBoosters to choose on the level's popup, or -1.
    int booster = -1;
};

/// Stores a player without lessons who has come this far, and goes into the level by presses.
void startLevel(GameRun& game, const LevelSetUp& setUp);

} // namespace zestivo
