#pragma once

#include "engine/scene/routine.h"
#include "engine/system/assets.h"
#include "level/controller/level_results.h"

namespace zestivo {

class MainGameController;

/// Plays out the end of a level: the fanfare, the result popup, and the rating prompt or ad point after it.
class LevelFinish {
public:
    explicit LevelFinish(MainGameController& game) : game_(game) {}

    bool hasBegun() const { return hasBegun_; }
    void begin();

    /// Shows the kitchen upgrades in place of the result popup, and the popup again.
    void openUpgrades();
    void closeUpgrades();

    /// Stores how many achievements are waiting to be collected.
    static void countWaitingAchievements();

private:
    Routine processGameFinish();
    Routine DoSbrStuffAndAds(bool isWon, int levelsFinished);
    void followUpWin(int levelsFinished) const;
    void showResultPopup(std::string_view name) const;
    void playSfx(Sound sound) const;

    MainGameController& game_;
    bool hasBegun_ = false;
    /// Decided and stored in the frame in which the finish begins.
    bool isWon_ = false;
    Takings takings_;
};

} // namespace zestivo
