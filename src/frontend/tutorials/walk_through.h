#pragma once

#include "common/family.h"
#include "common/tutorial_gate.h"
#include "data/restaurants.h"
#include "frontend/tutorials/tutorial_step.h"

namespace zestivo {

class TutorialOverlay;

/// Leads the player through a restaurant's first dish, on every level until that has been done once. The
/// stations ask for the steps. A restaurant with further lessons derives from it; those wait for a level that
/// begins with the walk-through done, since each needs an empty kitchen.
class WalkThrough : public TutorialGate {
public:
    using TutorialGate::TutorialGate;

    Handle<TutorialOverlay> overlay;

    void ShowThisTutorial(int step) override;
    void DisableAll() override;
    /// Closes the last step.
    virtual void onChalkButton();
    virtual void onContinueButton() {}

    /// From the first frame on: whether this level opens with a lesson, even if no step of it shows yet.
    virtual bool isUnderWay() const { return isTutorialActive || isWalkThroughDue(); }

protected:
    virtual bool isWalkThroughDue() const;
    /// In the level's first frame, one or the other.
    virtual void StartTutorial();
    virtual void startLesson() {}

    /// Once the level is over, only showAfterFinish() shows anything.
    void show(const TutorialStep& step);
    void showAfterFinish(const TutorialStep& step);

private:
    void onWake() final;
    void onFirstFrame() final;
    void EnableAll(const TutorialStep& step);
    Routine closeAtFinish();
};

using TutorialRes00 = Member<WalkThrough, kBurgerRestaurant>;
using TutorialRes02 = Member<WalkThrough, kFishRestaurant>;
using TutorialRes04 = Member<WalkThrough, kBistroRestaurant>;
using TutorialRes06 = Member<WalkThrough, kIndianRestaurant>;
/// These two restaurants have nothing to teach.
using TutorialRes01 = Member<TutorialGate, 1>;
using TutorialRes07 = Member<TutorialGate, 7>;

} // namespace zestivo
