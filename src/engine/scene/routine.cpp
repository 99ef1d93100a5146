/*
 * Runs coroutines across frames on behalf of components. Component::start() wraps a Routine in a
 * RunningRoutine, keeps it in routines and resumes it up to its first wait. Awaiting a Wait
 * records what is awaited and which coroutine to resume, and control returns to whoever resumed
 * the routine. The frame steps later resume those that are due and free the ended ones.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/clock.h"
#include "engine/frame_steps.h"
#include "engine/scene/component.h"

namespace zestivo {

/// A routine that has been started: whose it is, where it stands and what it waits for.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Routine routine, Component& owner)
        : routine_(std::move(routine)),
          innermost_(routine_.frame_),
          owner_(owner),
          deactivations_(owner.object().deactivations_),
          generation_(owner.routineGeneration_) {
        // Lets a Wait inside the coroutine find this object. The address must stay the same from
        // now on, which is why the list holds pointers.
        routine_.frame_.promise().running = this;
    }

    bool hasEnded() const {
        const Component* owner = owner_.get();
        // The counters are compared with their values at the start, so a routine ends even if its
        // object was deactivated and reactivated between two checks. The owner is tested before it
        // is used.
        return stopped_ || routine_.frame_.done() || !owner || owner->routineGeneration_ != generation_ ||
               owner->object().deactivations_ != deactivations_;
    }

    // Only marks the routine, since it may be stopping itself, and a coroutine frame must not be
    // destroyed while it runs.
    void stop() { stopped_ = true; }
    void resume() { innermost_.resume(); }

    void suspend(std::coroutine_handle<> innermost, Wait& wait) {
        // If one routine awaits another and that one waits, the inner one has to be resumed; the
        // outer one goes on when the inner one finishes.
        innermost_ = innermost;
        wait_.emplace(std::move(wait));
        suspendedInFrame_ = frameNumber();
    }

    bool waitsForEndOfFrame() const { return !hasEnded() && wait_->kind_ == Wait::Kind::EndOfFrame; }

    bool isWaitOver() const {
        // Within the frame of its suspension no wait is over, so even a wait of zero seconds lasts
        // until the next frame. Ended routines are ruled out first, so that a condition is not
        // called after its owner has gone.
        if (hasEnded() || suspendedInFrame_ == frameNumber()) {
            return false;
        }
        switch (wait_->kind_) {
            case Wait::Kind::GameTime:
                return runSeconds(Clock::Game) + kRoundingSeconds >= wait_->deadline_;
            case Wait::Kind::RealTime:
                return runSeconds(Clock::Real) + kRoundingSeconds >= wait_->deadline_;
            case Wait::Kind::Condition:
                return wait_->condition_();
            case Wait::Kind::EndOfFrame:
                // Left to resumeEndOfFrameRoutines(), which tests for this kind separately.
                break;
        }
        return false;
    }

private:
    /// So that 0.3 s is 18 frames of a sixtieth, and not 19 by a rounding error.
    static constexpr double kRoundingSeconds = 1e-6;

    Routine routine_;
    std::coroutine_handle<> innermost_;
    std::optional<Wait> wait_;
    Handle<Component> owner_;
    long suspendedInFrame_ = 0;
    unsigned deactivations_;
    unsigned generation_;
    bool stopped_ = false;
};

namespace {

/// In the order in which they were started. Ended ones are freed only between frames, when none is running.
std::vector<std::unique_ptr<RunningRoutine>> routines;

void resumeWhere(bool (RunningRoutine::*isDue)() const) {
    // Those that are started in this pass have had their turn.
    const std::size_t count = routines.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The reference stays good if the routine starts others: the vector may move its pointers,
        // but not what they point to.
        RunningRoutine& routine = *routines[index];
        if ((routine.*isDue)()) {
            routine.resume();
        }
    }
}

} // namespace

Routine::~Routine() {
    // Empty after a move. Destroying the frame also destroys its locals and any routine that it is
    // awaiting.
    if (frame_) {
        frame_.destroy();
    }
}

Routine::Frame Routine::await_suspend(Frame caller) {
    // The inner routine shares the outer one's RunningRoutine, so a wait at any depth is recorded
    // in the same place. Returning the frame starts the inner routine at once.
    frame_.promise().running = caller.promise().running;
    frame_.promise().caller = caller;
    return frame_;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    // For the outermost routine this is the no-op coroutine, which makes resume() return to its
    // caller.
    return finished.promise().caller;
}

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : kind_(kind), deadline_(deadline), condition_(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame waiting) {
    waiting.promise().running->suspend(waiting, *this);
}

Wait waitSeconds(float seconds) {
    // The deadline is a point on the clock, not a remainder: 0.5 s asked for at 10 s is due at
    // 10.5 s.
    return {Wait::Kind::GameTime, runSeconds(Clock::Game) + seconds};
}

Wait waitRealSeconds(float seconds) {
    return {Wait::Kind::RealTime, runSeconds(Clock::Real) + seconds};
}

Wait nextFrame() {
    // This deadline has already come, so it is the same-frame test in isWaitOver() that puts the
    // routine off to the next frame.
    return waitRealSeconds(0);
}

Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Wait waitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::isRunning() const {
    return running_ && !running_->hasEnded();
}

void RoutineHandle::stop() {
    if (running_) {
        running_->stop();
    }
}

RoutineHandle Component::start(Routine routine) {
    if (!object().isActive()) {
        // No line of the routine has run yet, as a coroutine starts suspended; it is destroyed
        // unused and the handle is empty.
        return {};
    }
    RunningRoutine& running =
        *routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), *this));
    // The body may run to its end in here. The entry stays in the list even then, so the handle
    // can still be made from it.
    running.resume();
    return RoutineHandle(running);
}

void steps::resumeRoutines() {
    resumeWhere(&RunningRoutine::isWaitOver);
}

void steps::resumeEndOfFrameRoutines() {
    resumeWhere(&RunningRoutine::waitsForEndOfFrame);
}

void steps::freeEndedRoutines() {
    std::erase_if(routines, [](const auto& routine) { return routine->hasEnded(); });
}

void steps::freeAllRoutines() {
    routines.clear();
}

} // namespace zestivo
