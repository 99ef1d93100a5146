#pragma once

#include <array>

#include "engine/scene/component.h"

namespace zestivo {

class Button;
class Text;

/// The level popup: fills itself in for the chosen level, and then gives the tutorial its turn. The targets
/// and the key's place among the stars are drawn by components of their own.
class SelectLevelPopup final : public Component {
public:
    Handle<Text> LevelText;
    /// Each is shown once the level has been won with that many stars.
    std::array<Handle<Object>, 3> earnedStars;
    Handle<Text> keyHint;
    Handle<Object> TimeToUpgrade;
    Handle<Button> UpgradeBtn;
    Handle<Object> KitchenUpgradePopup;

    void onUpgradeBtn();
    void onCloseBtn();

private:
    void onEnable() override;
    void onFrame() override;
    void showStarsAndKey();
    bool isInFront() const;
    Routine ShowTargetTutorial();
};

} // namespace zestivo
