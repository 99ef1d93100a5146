#pragma once

#include "scenes/kit/buttons.h"

namespace zestivo {

/// A square button with a swaying picture over its word. The face's size is not used.
Button& addTileButton(Object& parent, std::string name, const ButtonFace& face, Vec2 at, Action onClick);

} // namespace zestivo
