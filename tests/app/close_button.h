#pragma once

#include <string>

namespace zestivo {

/// Asks a window of the current display to close, as a window manager's close button does. The window is
/// given by its number, as xdotool prints it.
void pressCloseButton(const std::string& windowNumber);

} // namespace zestivo
