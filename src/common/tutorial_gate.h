#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zestivo {

/// A restaurant's tutorial as the stations and the level see it: which step is on screen, and the means to
/// ask for another. The tutorials derive from it; by itself it is a gate that is never active. Its flags live
/// on the component and so go with its scene: a tutorial that was left half done holds nothing back
/// elsewhere.
class TutorialGate : public Component {
public:
    explicit TutorialGate(int restaurant) : restaurant_(restaurant) {}

    bool isTutorialActive = false;
    /// The step on screen, or the one shown last.
    int tutorialID = 0;

    bool isShowing(int step) const { return isTutorialActive && tutorialID == step; }
    /// Whether the action that this step asks for may be done now.
    bool allows(int step) const { return !isTutorialActive || tutorialID == step; }
    int restaurant() const { return restaurant_; }

    /// Shows a step of the walk-through, unless that is complete.
    virtual void ShowThisTutorial(int /*step*/) {}
    virtual void DisableAll() {}

    // The breakfast restaurant's further messages

    static constexpr int kLevelCompleteStep = 8;

    virtual void ShowFirstBurnDishTutorial(std::string_view /*stoveName*/) {}
    virtual void ShowLastMessageOnLevelComplete() {}
    virtual void ShowGameOverMessage() {}

    // The donut restaurant's side-order lesson

    /// Shows a step whether or not the walk-through is complete.
    virtual void ShowTut(int /*step*/) {}

    // The pizza restaurant's four lessons, each of which may be due before any step of it shows

    bool ismainTut = false;
    bool isLasagneaTut = false;
    bool isMainDressing1Tut = false;
    bool isMainDressing2Tut = false;
    /// The step of the lasagna or dressing lesson.
    int tutDressingid = 0;

    virtual void ShowDressingTutorial(int /*step*/) {}
    /// Shows the step that is due as soon as the first customer sits.
    virtual void IsCustomerOnSeat() {}

protected:
    /// Publishes the gate; an override calls it first.
    void onWake() override;

private:
    int restaurant_;
};

/// The tutorial of the level that is being played if it is this restaurant's, and else a gate that is never
/// active.
TutorialGate& tutorialOf(int restaurant);

bool isAnyTutorialActive();

} // namespace zestivo
