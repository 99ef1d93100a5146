#pragma once

#include <array>

#include "engine/scene/component.h"

// The popups that close a level; its results are stored by the time that they open. The buttons that lead
// away act only once the popup has finished opening, so that a late tap meant for the kitchen skips nothing.

namespace zestivo {

class Text;

/// The buttons of the game-over screen that leave it open, and so act at once.
struct GameOverButtonControl {
    static void FreeGemsBtn();
    static void FreeCoinsBtn();
    static void RateBtn();
};

/// Shows the level's best stars and what this win paid.
class WinPopup final : public Component {
public:
    Handle<Text> levelNumber;
    /// In the order in which they are earned.
    std::array<Handle<Object>, 3> stars;
    Handle<Text> CoinsCount;
    Handle<Text> GemsCount;
    Handle<Text> MedalCount;

    void onContinueBtn();
    void RateUsClicked();

private:
    void onEnable() override;
};

/// Shows what a lost level paid, and after a run of losses sends the player to the kitchen upgrades.
class GameOverPopup final : public Component {
public:
    Handle<Text> levelNumber;
    Handle<Text> CoinsCount;
    Handle<Object> KitchenUpgradeBtn;
    /// Makes way when the tutorial brings her on with a message.
    Handle<Object> chef;

    void onContinueBtn();
    void onReplayBtn();
    void onUpgradeBtn();
    void FreeGemsBtnPressed() { GameOverButtonControl::FreeGemsBtn(); }
    void FreeCoinsBtnPressed() { GameOverButtonControl::FreeCoinsBtn(); }

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;
    Routine adviseUpgrade();
};

/// Says which target was missed, in the text on its object.
class GameOverTarget final : public Component {
    void onEnable() override;
};

} // namespace zestivo
