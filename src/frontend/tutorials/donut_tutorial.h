#pragma once

#include "frontend/tutorials/walk_through.h"

namespace zestivo {

/// The donut restaurant's walk-through, and its lesson on the side order, which stops the level's clock.
class TutorialRes08 final : public WalkThrough {
public:
    TutorialRes08() : WalkThrough(kDonutRestaurant) {}

    void ShowTut(int step) override;
    void onChalkButton() override;

private:
    void startLesson() override;
};

} // namespace zestivo
