#pragma once

namespace zestivo {

class StartManager;

/// Adds "Tutorial" to the world screen. Call it once the screen has its bars, its menu and its popups.
void addWorldTutorial(StartManager& manager);

} // namespace zestivo
