#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// The level popup is as large as the list that it opens over, so that no second frame shows behind it.
inline constexpr Vec2 kLevelPanelSize{860, 510};

/// Adds "AllLevelsPopup", hidden.
Object& addLevelList(Object& world);

/// Registers "LevelsLine", a row of the list.
void registerLevelsLine();

} // namespace zestivo
