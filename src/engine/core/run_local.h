#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/handle.h"

namespace zestivo {

/// Counts the runs of this process; every Engine begins a new one.
inline unsigned currentRun = 0;

/// Class-wide state: it outlives scenes, and is back at its initial value in every new run.
/// It reads and assigns like a T; `*` and `->` reach the value itself.
template <class T>
class RunLocal {
public:
    RunLocal() = default;
    explicit RunLocal(T initial) : initial_(initial), value_(std::move(initial)) {}
    RunLocal(const RunLocal&) = delete;

    T& operator*() {
        if (run_ != currentRun) {
            run_ = currentRun;
            value_ = initial_;
        }
        return value_;
    }

    /// A stored handle is followed to its target.
    decltype(auto) operator->() {
        if constexpr (requires(T value) { value.operator->(); }) {
            return **this;
        } else {
            return &**this;
        }
    }

    decltype(auto) operator[](auto index) { return (**this)[index]; }
    operator T&() { return **this; }
    explicit operator bool() requires(std::is_class_v<T>) { return static_cast<bool>(**this); }

    RunLocal& operator=(RunLocal& other) { return *this = *other; }
    RunLocal& operator=(T value) {
        **this = std::move(value);
        return *this;
    }
    void operator+=(const T& amount) { **this += amount; }
    void operator-=(const T& amount) { **this -= amount; }

private:
    T initial_{};
    T value_{};
    unsigned run_ = 0;
};

/// The class-wide handle under which a manager publishes itself: `static inline Published<TopBar> Instance;`
template <class T>
using Published = RunLocal<Handle<T>>;

} // namespace zestivo
