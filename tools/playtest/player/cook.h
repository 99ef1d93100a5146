#pragma once

#include <optional>

#include "playtest/player/hand.h"
#include "playtest/player/kitchen_view.h"

namespace zestivo {

/// What to do next in the kitchen, if anything. It goes by what the view shows now and remembers no plan, so
/// it can take over a kitchen in any state.
std::optional<Gesture> nextGesture(const KitchenView& kitchen, const Skill& skill);

} // namespace zestivo
