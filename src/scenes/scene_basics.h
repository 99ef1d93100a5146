#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds what every scene holds before anything else: the audio player, the popup sound and the notice banner.
void addSceneBasics(Object& root);

/// Gives assets the paths by which the rules of several rooms ask for them.
void registerCommonAssets();

} // namespace zestivo
