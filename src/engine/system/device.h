#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace zestivo {

enum class DeviceKind { Desktop, Android, Ios };

DeviceKind deviceKind();
/// The window's size in pixels.
Vec2 screenSize();
/// Where the game keeps its files; it exists.
std::string dataFolder();

/// Opens an http or https address in the browser; anything else is only logged.
void openAddress(const std::string& address);
void copyToClipboard(const std::string& text);
void keepScreenAwake(bool awake);
/// Writes the picture as a PNG at `scale` times its size. The path is inside the data folder.
void saveScreenshot(const std::string& relativePath, int scale);

/// Something that the player has to be told, such as that progress is not being saved.
void postNotice(std::string text);
/// The oldest notice that has not been shown yet.
std::optional<std::string> takeNotice();

} // namespace zestivo
