#pragma once

namespace zestivo {

/// Registers the level scene of every restaurant, with its templates.
void registerKitchens();

} // namespace zestivo
