#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zestivo {

/// One message of a tutorial in a level, and what it points at.
struct TutorialStep {
    /// What leads on: a tap on the target, the kitchen's own work, or the continue button.
    enum class Prompt { Tap, Watch, Continue };

    /// In place of an order code: the first customer to sit down, and the whole row of seats.
    static constexpr std::string_view kAnyCustomer = "any";
    static constexpr std::string_view kAllSeats = "all";

    int id = 0;
    std::string_view text;
    /// The path of the station or widget under the spotlight, if there is one.
    std::string_view target{};
    Prompt prompt = Prompt::Tap;
    /// Lights up the customer who is next in line for this order code, as soon as one sits.
    std::string_view customer{};
    /// The target is not offered before that customer sits; only for a customer who is sure to come.
    bool waitsForCustomer = false;
    /// Otherwise the target is the only station that takes taps.
    bool leavesKitchenOpen = false;
    /// The game stops after this many seconds, until the step is closed.
    std::optional<float> stopsTimeAfter{};
    /// The chef cheers in the middle of an unshaded kitchen.
    bool celebrates = false;
};

using StepTable = std::span<const TutorialStep>;

/// Throws when the table has no such step.
const TutorialStep& stepOf(StepTable table, int id);

/// The steps that lead through a restaurant's first dish.
StepTable walkThroughOf(int restaurant);

} // namespace zestivo
