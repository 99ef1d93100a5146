#pragma once

namespace zestivo {

/// Registers the template "Loading": the loading screen, hidden, to be created under a canvas.
void registerLoadingScreen();

} // namespace zestivo
