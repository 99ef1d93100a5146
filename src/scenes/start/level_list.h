#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds "AllLevelsPopup", hidden.
Object& addLevelList(Object& world);

/// Registers "LevelsLine", a row of the list.
void registerLevelsLine();

} // namespace zestivo
