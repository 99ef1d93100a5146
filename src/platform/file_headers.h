#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

// What the first and last bytes of a file tell; empty when they are not of that format.

namespace zestivo {

std::optional<Vec2> pngSize(std::string_view head);
std::optional<float> wavSeconds(std::string_view head);
std::optional<float> oggSeconds(std::string_view head, std::string_view tail);

} // namespace zestivo
