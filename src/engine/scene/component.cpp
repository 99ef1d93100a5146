/*
 * Turns changes of a component's switch and of its object's activity into wake, enable, disable
 * and destroy callbacks, each given only when the stored state really changes. The base versions
 * of the three per-step callbacks report to the rosters that the subclass has no override.
 */
#include "engine/scene/component.h"

#include "engine/scene/rosters.h"

namespace zestivo {
namespace {

Routine callAfter(float seconds, std::function<void()> action) {
    co_await waitSeconds(seconds);
    action();
}

} // namespace

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (object_) {
        followActivity();
    }
}

RoutineHandle Component::after(float seconds, std::function<void()> action) {
    return start(callAfter(seconds, std::move(action)));
}

void Component::onFixedStep() {
    rosters().declineCallback();
}

void Component::onFrame() {
    rosters().declineCallback();
}

void Component::onLateFrame() {
    rosters().declineCallback();
}

void Component::followActivity() {
    if (object_->isActive() && !awake_) {
        awake_ = true;
        onWake();
    }
    // Read after onWake(), which may itself have switched the component or its object; awake_ was
    // set beforehand, so such a nested call does not wake it twice.
    const bool shouldRun = enabled_ && object_->isActive();
    if (shouldRun == running_) {
        return;
    }
    running_ = shouldRun;
    if (!running_) {
        onDisable();
        return;
    }
    // Disabled and enabled again before its first frame, a component is queued twice;
    // giveFirstFrame() ignores the second entry.
    if (!hadFirstFrame_) {
        rosters().expectFirstFrame(*this);
    }
    onEnable();
}

void Component::dismantle() {
    if (std::exchange(awake_, false)) {
        onDestroy();
    }
}

} // namespace zestivo
