#pragma once

#include <optional>

#include "playtest/player/hand.h"

namespace zestivo {

/// Why something is worth doing, the most pressing first.
enum class Urgency { TakeOffHeat, Serve, Finish, StartOrdered, MakeRoom, Prepare, StartSpare, CollectCoins };

/// Keeps the most pressing of the things that could be done; of equally pressing ones, the first.
class Chores {
public:
    void add(Urgency urgency, const Gesture& gesture) {
        if (!best_ || urgency < urgency_) {
            best_ = gesture;
            urgency_ = urgency;
        }
    }
    void tap(Urgency urgency, Object& target) { add(urgency, {.target = target}); }

    const std::optional<Gesture>& mostPressing() const { return best_; }

private:
    std::optional<Gesture> best_;
    Urgency urgency_{};
};

} // namespace zestivo
