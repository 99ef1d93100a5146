#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/handle.h"

namespace zestivo {

class RunningRoutine;

/// A timed sequence, written as a coroutine and run by Component::start(). One routine may `co_await`
/// another. Pass arguments by value, and write no capturing lambda as a coroutine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited this one, if any did.
    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Routine();

    bool await_ready() { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() {}

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// What a routine is waiting for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    Wait(Kind kind, double deadline, std::function<bool()> condition = {});

    bool await_ready() const { return kind_ == Kind::Condition && condition_(); }
    void await_suspend(Routine::Frame waiting);
    void await_resume() const {}

private:
    friend class RunningRoutine;

    Kind kind_;
    double deadline_;
    std::function<bool()> condition_;
};

/// Game time; like every wait on time it lasts at least one frame.
Wait waitSeconds(float seconds);
Wait waitRealSeconds(float seconds);
Wait nextFrame();
/// Goes on after this frame has been drawn.
Wait endOfFrame();
/// Tests at once and then every frame. Capture only `this`, references and handles: GCC 12 destroys other
/// captures of a lambda inside a co_await twice.
Wait waitUntil(std::function<bool()> condition);

/// Refers to a started routine, to stop it or to ask whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RunningRoutine> running) : running_(running) {}

    bool isRunning() const;
    void stop();

private:
    Handle<RunningRoutine> running_;
};

} // namespace zestivo
