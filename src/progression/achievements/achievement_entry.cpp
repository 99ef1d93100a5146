/*
 * Redraws one line of the achievement list from the stored state and total, on enabling and
 * whenever the window asks.
 */
#include "progression/achievements/achievement_entry.h"

#include <fmt/core.h>

#include "engine/widgets/widget.h"
#include "progression/achievements/achievement_table.h"

namespace zestivo {

void AchievementEntry::redraw() const {
    const int progress = achievement.progress();
    // Progress is capped at the goal, so 250 customers against a goal of 100 fill the bar to 1 and
    // read 100 / 100.
    bar->setFill(static_cast<float>(progress) / static_cast<float>(achievement.goal));
    progressText->text = fmt::format("{} / {}", progress, achievement.goal);

    const AchievementState state = achievement.state();
    notYet->setActive(state == AchievementState::Open);
    collectBtn->setActive(state == AchievementState::Collectable);
    highlight->setActive(state == AchievementState::Collectable);
    Tick->setActive(state == AchievementState::Collected);
}

} // namespace zestivo
