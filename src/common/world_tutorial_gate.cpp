/*
 * Publishes the gate that wakes, and otherwise lends one shared inactive gate, so callers need no
 * null test.
 */
#include "common/world_tutorial_gate.h"

namespace zestivo {
namespace {

Published<WorldTutorialGate> current;

} // namespace

void WorldTutorialGate::onWake() {
    current = *this;
}

WorldTutorialGate& worldTutorial() {
    static WorldTutorialGate neverActive;
    return current ? **current : neverActive;
}

} // namespace zestivo
