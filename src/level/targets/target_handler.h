#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

/// The amount of a kind that is not a target of the level.
inline constexpr int kNoTarget = -1;

/// What a level asks for. The three bans (no lost customer, no trash, no burn) are 0 when they hold.
struct LevelTargets {
    int coins = kNoTarget;
    int nlc = kNoTarget;
    int likes = kNoTarget;
    int trash = kNoTarget;
    int burn = kNoTarget;
    int time = kNoTarget;
    int dishes = kNoTarget;

    bool operator==(const LevelTargets&) const = default;
};

/// `text` is kind names joined by "+", with one amount for each. A kind that lacks its amount is no target.
LevelTargets parseTargets(std::string_view text, const std::vector<int>& amounts);

/// Reloads the selected restaurant's tables and parses the selected level's row: its replay targets once it
/// has been won.
LevelTargets targetsOfSelectedLevel();

/// Holds the chosen level's targets across the change into its scene. Enabling the component reads them anew.
class TargetHandler final : public Component {
public:
    static inline RunLocal<int> coins{kNoTarget};
    static inline RunLocal<int> nlc{kNoTarget};
    static inline RunLocal<int> likes{kNoTarget};
    static inline RunLocal<int> trash{kNoTarget};
    static inline RunLocal<int> burn{kNoTarget};
    static inline RunLocal<int> time{kNoTarget};
    static inline RunLocal<int> dishes{kNoTarget};

    /// All seven at once.
    static LevelTargets get();
    static void set(const LevelTargets& targets);

    static void SetTarget2() { set(targetsOfSelectedLevel()); }

private:
    void onEnable() override { SetTarget2(); }
};

} // namespace zestivo
