/*
 * Scrolls the achievement list to a collectable entry while the lesson runs and puts the arrow
 * level with it, and passes redraws on to the entries. The arrow being active doubles as the sign
 * that the lesson is unfinished.
 */
#include "progression/achievements/achievement_main_window.h"

#include <algorithm>

#include "common/world_tutorial_gate.h"
#include "data/shared_preferences.h"
#include "engine/widgets/scroll_view.h"
#include "progression/achievements/achievement_entry.h"
#include "progression/achievements/achievement_table.h"

namespace zestivo {
namespace {

/// The share of the whole way down that the list is scrolled for each entry.
constexpr float kScrollPerEntry = 0.04573f;

} // namespace

void AchievementMainWindow::onWake() {
    Instance = *this;
}

void AchievementMainWindow::onEnable() {
    if (worldTutorial().isAchievTutorialActive) {
        CheckWhichAchievementCanBeCollected();
    }
}

void AchievementMainWindow::CheckWhichAchievementCanBeCollected() {
    const auto first = std::ranges::find_if(CollectBtn, [](const Handle<AchievementEntry>& entry) {
        return entry->achievement.state() == AchievementState::Collectable;
    });
    // With nothing to collect the first entry is taken, so the list must not be empty. Index 4
    // scrolls to 4 * 0.04573, about 0.183.
    const auto index = first == CollectBtn.end() ? 0 : first - CollectBtn.begin();
    mScrollView->setFraction(kScrollPerEntry * static_cast<float>(index));
    mArrow->localPosition.y = CollectBtn[index]->object().localPosition.y;
    mArrow->setActive(true);
}

void AchievementMainWindow::HideTutorialArrow() {
    if (mArrow->isActive()) {
        SharedPreferences::AchievementTutorial.set(true);
        mArrow->setActive(false);
    }
}

void AchievementMainWindow::redraw() const {
    // Entries redraw themselves when enabled, so a closed window can skip this.
    if (!object().isActive()) {
        return;
    }
    for (const Handle<AchievementEntry>& entry : CollectBtn) {
        entry->redraw();
    }
}

} // namespace zestivo
