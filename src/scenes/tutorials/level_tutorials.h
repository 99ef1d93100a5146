#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds the restaurant's tutorial and the likes tutorial to `layer`, a group in the middle of the level's
/// canvas. Call it once the kitchen has its stations.
void addLevelTutorials(Object& layer, Object& kitchen, int restaurant);

} // namespace zestivo
