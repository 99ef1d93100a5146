#pragma once

#include "engine/scene/object.h"

namespace zestivo {

/// Adds "CongratulationsPopup", hidden: the end of the game.
Object& addCongratulationsPopup(Object& parent);

} // namespace zestivo
