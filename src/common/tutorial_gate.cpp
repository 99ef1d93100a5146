#include "common/tutorial_gate.h"

#include "common/family.h"

namespace zestivo {
namespace {

/// A level has one restaurant, and so at most one tutorial.
Published<TutorialGate> current;

} // namespace

void TutorialGate::onWake() {
    current = *this;
}

TutorialGate& tutorialOf(int restaurant) {
    static TutorialGate neverActive(kNoRestaurant);
    return current && current->restaurant() == restaurant ? **current : neverActive;
}

bool isAnyTutorialActive() {
    return current && current->isTutorialActive;
}

} // namespace zestivo
