#pragma once

#include <vector>

#include "common/world_tutorial_gate.h"
#include "frontend/tutorials/world_step.h"

namespace zestivo {

class SelectLevelPopup;
class WorldOverlay;

/// The world screen's lessons: the welcome, targets, keys, boosters, achievements and the first kitchen
/// upgrade. From the moment that a step is scheduled, only its marker and its panel can be pressed, and the
/// tutorial itself does what the button under the marker would.
class TutorialLevelScreen final : public WorldTutorialGate {
public:
    Handle<WorldOverlay> overlay;
    WorldAnchors anchors;
    Handle<SelectLevelPopup> LevelSelectionPopup;
    /// Hidden during the welcome.
    std::vector<Handle<Object>> ObjectsToDisable;

    void ShowThisTutorial(int step) override;
    void ShowTargetsTutorial() override;
    void ShowKitchenMessage() override;

    void onChalkButton();
    void onTutorialImageButton();
    void onBlackImgButton();
    /// The panel's button leads on from any step that only explains.
    void onContinueButton();

private:
    void onWake() override;

    Routine ShowTutorial();
    Routine EnableAllIn(float wTime);
    void storeAsSeen();
    void draw();
    void DisableAll();

    void showWorldControls(bool shown) const;
    void openLevelOfMissingKey();
    void teachNextUpgrade();

    RoutineHandle drawing_;
};

} // namespace zestivo
