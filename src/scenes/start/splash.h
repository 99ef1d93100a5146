#pragma once

#include "engine/scene/object.h"

namespace zestivo {

class StartLoader;

/// Adds "Splash_MainMenu": the title, the chef, the loading bar and the Play button.
StartLoader& addSplash(Object& canvas);

} // namespace zestivo
