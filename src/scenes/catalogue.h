#pragma once

namespace zestivo {

/// Registers every scene and template. Each run calls it once, before its first frame.
void registerGame();

} // namespace zestivo
