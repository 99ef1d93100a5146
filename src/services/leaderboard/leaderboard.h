#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Signs the player in to the device's leaderboards as its scene begins, and reads the game's board.
class Leaderboard final : public Component {
public:
    static constexpr const char* kBoard = "Leaderboard01";

    void ShowUI();
    /// Does nothing unless the player has been signed in.
    void PostScore(int score);

private:
    void onFirstFrame() override;
    void ProcessAuthentication(bool success);
    void DoLeaderboard() const;

    bool authenticated_ = false;
};

} // namespace zestivo
