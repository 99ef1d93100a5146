#pragma once

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

class AchievementEntry;
class AchievementMainWindow;
class AudioSource;

/// Watches the lifetime totals for achievements that are reached, and pays those that the player collects.
/// Its object stays active, carries a KeyCounter, and has the window as its first child.
class AchievementsScript final : public Component {
public:
    static inline RunLocal<int> CollectableAchievements;

    Handle<AchievementMainWindow> window;
    Template flyingCoin;
    Template flyingDiamond;
    Handle<Object> TargetCoinPosition;
    Handle<Object> TargetDiamondPosition;
    Handle<AudioSource> btnSound;

    /// Marks what has been reached by now, and counts what waits to be collected.
    static void CheckIfAchievementAvailable();

    void openAchievementWindow();
    void CollectButton(Handle<AchievementEntry> Reward);
    void closeAchievementWindow();

private:
    void onEnable() override;
    Routine AchievementChecking();
    void flyReward(const AchievementEntry& entry);
};

/// On a button that leads to the achievements: shows its badge while a reward waits.
class AchievementsBadge final : public Component {
public:
    Handle<Object> badge;

private:
    void onEnable() override;
    void onFrame() override;
};

} // namespace zestivo
