#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// With the setting testMode, adds "TestPanel" to the world screen and the screenshot key to the scene.
void addDeveloperTools(Object& root, Object& worldScreen);

} // namespace zestivo
