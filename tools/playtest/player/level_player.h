#pragma once

#include <functional>
#include <map>
#include <string>

#include "playtest/player/skill.h"

namespace zestivo {

class GameRun;

struct LevelResult {
    int restaurant = 0;
    /// Within the restaurant, from 0.
    int level = 0;
    bool won = false;
    /// As the popup shows them: the level's best.
    int stars = 0;
    /// The level's key is the player's, from this play or an earlier one.
    bool key = false;
    /// What the stars are given for.
    int score = 0;
    /// Game time until the finish began.
    double seconds = 0;
    int coins = 0;
    int dishes = 0;
    int likes = 0;
    /// How many of each order code the player served.
    std::map<std::string, int> served;
};

/// A kitchen is loaded, and its result has not come up yet.
bool isLevelRunning();

/// Cooks and serves in the running level, from whatever state it is in, and answers what comes up: follows
/// tutorials, refuses offers, resumes a pause. Returns once `isDone` holds or the result popup is open.
/// Throws if the game gets stuck. Returns what it served.
std::map<std::string, int> playUntil(GameRun& game, const Skill& skill, const std::function<bool()>& isDone);

/// The same up to the result popup, which it leaves open. A level that is left before its result is not won.
LevelResult playLevel(GameRun& game, const Skill& skill = kExpert);

/// Of the level whose result popup is open; without `seconds` and `served`.
LevelResult shownResult();

} // namespace zestivo
