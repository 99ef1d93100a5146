/*
 * Runs a restaurant's walk-through within one level. The kitchen is locked on waking, and the
 * first frame lifts that lock and begins either the walk-through or a lesson. Steps then arrive
 * through ShowThisTutorial(), until a tap on the last one or the end of the level closes the
 * overlay.
 */
#include "frontend/tutorials/walk_through.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "frontend/tutorials/tutorial_overlay.h"
#include "level/main_game_controller.h"

namespace zestivo {

void WalkThrough::onWake() {
    TutorialGate::onWake();
    // A tap can come before the first frame, which is when a lesson begins.
    overlay->lockKitchen();
}

void WalkThrough::onFirstFrame() {
    overlay->hide();
    start(closeAtFinish());
    if (isWalkThroughDue()) {
        StartTutorial();
    } else {
        startLesson();
    }
}

bool WalkThrough::isWalkThroughDue() const {
    return !SharedPreferences::isResTutorialCompleted[restaurant()].get();
}

void WalkThrough::StartTutorial() {
    ShowThisTutorial(1);
}

// Once the walk-through is done, requests for steps are ignored.
void WalkThrough::ShowThisTutorial(int step) {
    if (isWalkThroughDue()) {
        show(stepOf(walkThroughOf(restaurant()), step));
    }
}

void WalkThrough::onChalkButton() {
    if (isShowing(walkThroughOf(restaurant()).back().id)) {
        // Saved only at the last step, so a level left earlier begins again at step 1.
        SharedPreferences::isResTutorialCompleted[restaurant()].set(true);
        DisableAll();
    }
}

void WalkThrough::DisableAll() {
    isTutorialActive = false;
    overlay->hide();
    if (restaurant() == kBurgerRestaurant || restaurant() == kDonutRestaurant) {
        logError("Disabling every thing here");
    }
}

void WalkThrough::show(const TutorialStep& step) {
    if (!MainGameController::gameIsFinished) {
        EnableAll(step);
    }
}

void WalkThrough::showAfterFinish(const TutorialStep& step) {
    overlay->bringToFront();
    EnableAll(step);
}

void WalkThrough::EnableAll(const TutorialStep& step) {
    tutorialID = step.id;
    isTutorialActive = true;
    overlay->show(step);
}

// Ends after closing once, so a step that showAfterFinish() puts up later stays.
Routine WalkThrough::closeAtFinish() {
    while (!MainGameController::gameIsFinished) {
        co_await nextFrame();
    }
    DisableAll();
}

} // namespace zestivo
