#pragma once

#include "frontend/tutorials/walk_through.h"

namespace zestivo {

/// The first restaurant's walk-through, which only its first level has and the coffee cup completes, and the
/// single hints that a beginner gets after it.
class TutorialRes05 final : public WalkThrough {
public:
    TutorialRes05() : WalkThrough(kBreakfastRestaurant) {}

    void ShowThisTutorial(int step) override;
    void ShowFirstBurnDishTutorial(std::string_view stoveName) override;
    void ShowLastMessageOnLevelComplete() override;
    void ShowGameOverMessage() override;
    void onChalkButton() override;
    void onContinueButton() override { DisableGameWinMsg(); }
    void DisableGameWinMsg();

private:
    bool isWalkThroughDue() const override;
    void StartTutorial() override;
    /// Shows the first of this level's hints that has not been seen; closing it brings the next.
    void startLesson() override;
    void closeHint();
};

} // namespace zestivo
