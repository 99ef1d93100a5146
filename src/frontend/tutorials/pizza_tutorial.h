#pragma once

#include "frontend/tutorials/walk_through.h"

namespace zestivo {

/// The pizza restaurant's walk-through and its lessons on the lasagna and the two dressings. Each stops the
/// level's clock, and is completed by the station that takes its last tap.
class TutorialRes03 final : public WalkThrough {
public:
    TutorialRes03() : WalkThrough(kPizzaRestaurant) {}

    void ShowDressingTutorial(int step) override;
    void IsCustomerOnSeat() override;
    void DisableAll() override;
    void onChalkButton() override {}
    void onContinueButton() override;
    bool isUnderWay() const override { return ismainTut || isLessonDue(); }

private:
    void StartTutorial() override;
    void startLesson() override;
    bool isLessonDue() const { return isLasagneaTut || isMainDressing1Tut || isMainDressing2Tut; }
    Routine showOnceCustomerSits();
};

} // namespace zestivo
