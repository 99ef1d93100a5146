#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The world screen's tutorial as the screens that it explains see it. The tutorial derives from it; by
/// itself it is a gate that is never active.
class WorldTutorialGate : public Component {
public:
    // The steps that other screens ask for or test
    static constexpr int kKitchenUpgradeStep = 2;
    static constexpr int kBurnProofPanStep = 15;
    static constexpr int kAchievementStep = 17;
    static constexpr int kFastCookingStep = 20;
    static constexpr int kDoubleProfitStep = 21;
    static constexpr int kKitchenAdviceStep = 22;

    /// A step is scheduled or showing.
    bool isTutorialActive = false;
    /// The achievement step has been started since the start scene was loaded.
    bool isAchievTutorialActive = false;
    int tutorialID = 0;

    virtual void ShowThisTutorial(int /*step*/) {}
    /// Shows at most one lesson about the targets on the level popup.
    virtual void ShowTargetsTutorial() {}
    virtual void ShowKitchenMessage() {}

protected:
    /// Publishes the gate; an override calls it first.
    void onWake() override;
};

/// The start scene's tutorial, and anywhere else a gate that is never active.
WorldTutorialGate& worldTutorial();

} // namespace zestivo
