#pragma once

#include <string_view>

namespace zestivo {

inline constexpr std::string_view kFirstScene = "-StartScene";

/// Registers every scene and template. Each run calls it once, before its first frame.
void registerGame();

} // namespace zestivo
