#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/frame_steps.h"

namespace zestivo {
namespace {

using Kind = steps::InputEvent::Kind;

struct InputState {
    std::deque<steps::InputEvent> queue;
    Pointer pointer;
    std::vector<std::string> heldKeys;
    std::vector<std::string> pressedKeys;
};

RunLocal<InputState> state;

/// A frame shows at most one change of the button, where it happened; whatever follows waits for the next
/// frame. That is how a press and a release inside one frame are both seen. A release also waits for a move
/// before it, so that whatever is being dragged has arrived when it is let go.
bool mustWait(const steps::InputEvent& event) {
    const Pointer& now = state->pointer;
    if (event.kind == Kind::KeyUp) {
        return keyWentDown(event.key);
    }
    return now.wentDown || now.wentUp || (event.kind == Kind::Up && now.moved);
}

void apply(const steps::InputEvent& event) {
    Pointer& now = state->pointer;
    switch (event.kind) {
        case Kind::Down:
            now.screenPoint = event.screenPoint;
            now.wentDown = !std::exchange(now.isHeld, true);
            break;
        case Kind::Move:
            now.moved |= std::exchange(now.screenPoint, event.screenPoint) != event.screenPoint;
            break;
        case Kind::Up:
            now.wentUp = std::exchange(now.isHeld, false);
            break;
        case Kind::Wheel:
            now.wheelNotches += event.notches;
            break;
        case Kind::KeyDown:
            if (!isKeyHeld(event.key)) {
                state->heldKeys.push_back(event.key);
                state->pressedKeys.push_back(event.key);
            }
            break;
        case Kind::KeyUp:
            std::erase(state->heldKeys, event.key);
            break;
    }
}

} // namespace

std::optional<Touch> Pointer::touch() const {
    if (wentUp) {
        return Touch{TouchPhase::Ended, screenPoint};
    }
    if (wentDown) {
        return Touch{TouchPhase::Began, screenPoint};
    }
    if (isHeld) {
        return Touch{moved ? TouchPhase::Moved : TouchPhase::Still, screenPoint};
    }
    return std::nullopt;
}

const Pointer& pointer() {
    return state->pointer;
}

bool isKeyHeld(std::string_view name) {
    return std::ranges::find(state->heldKeys, name) != state->heldKeys.end();
}

bool keyWentDown(std::string_view name) {
    return std::ranges::find(state->pressedKeys, name) != state->pressedKeys.end();
}

void steps::queueInput(InputEvent event) {
    state->queue.push_back(std::move(event));
}

void steps::readInput() {
    const Pointer before = state->pointer;
    state->pointer = {.screenPoint = before.screenPoint,
                      .isHeld = before.isHeld,
                      .isOnWidget = before.isHeld && before.isOnWidget};
    state->pressedKeys.clear();
    while (!state->queue.empty() && !mustWait(state->queue.front())) {
        apply(state->queue.front());
        state->queue.pop_front();
    }
}

void steps::markPressOnWidget() {
    state->pointer.isOnWidget = true;
}

} // namespace zestivo
