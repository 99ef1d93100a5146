#pragma once

#include <string_view>

#include "engine/scene/object.h"

// What a player makes of the screens between and over the kitchens.

namespace zestivo {

/// The first object with this end of a path that a press would reach.
Handle<Object> findPressable(std::string_view pathEnd);

/// What a tutorial or the story asks the player to press now, if one does.
Handle<Object> findPrompt();

/// The button that gets the popup in front out of the way and spends nothing, if there is one. It never
/// leaves a level or its result.
Handle<Object> findWayOut();

} // namespace zestivo
