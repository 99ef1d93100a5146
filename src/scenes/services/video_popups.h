#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Says that neither ad service has a video. The ad manager binds its button.
void buildNoVideoPopup(Object& root);
/// The heart that shows for a moment after a video has paid a life.
void buildLifeGained(Object& root);

} // namespace zestivo
