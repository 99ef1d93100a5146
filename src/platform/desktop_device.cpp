/*
 * Serves the game's requests to the computer through SDL, the system clock, and the window and
 * speaker it was given. Failing to open an address is only logged, so the game goes on.
 */
#include "platform/desktop_device.h"

#include <ctime>

#include "engine/core/log.h"
#include "platform/mixer_speaker.h"
#include "platform/video/window.h"

namespace zestivo {

Vec2 DesktopDevice::screenSize() {
    return window_.pixelSize();
}

std::chrono::sys_seconds DesktopDevice::now() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds DesktopDevice::utcOffset(std::chrono::sys_seconds moment) {
    // The offset is that of the given moment and not of today, so daylight saving time is
    // included. One hour east of Greenwich gives 3600; a moment that cannot be converted counts as
    // UTC.
    const std::time_t time = moment.time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

void DesktopDevice::openAddress(const std::string& address) {
    // SDL hands the address to the desktop's opener as one argument, and not to a shell.
    if (SDL_OpenURL(address.c_str()) != 0) {
        logError("{} cannot be opened: {}", address, SDL_GetError());
    }
}

void DesktopDevice::copyToClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void DesktopDevice::keepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::saveScreenshot(const std::string& file, int scale) {
    window_.requestScreenshot(file, scale);
}

void DesktopDevice::releaseUnusedAssets() {
    window_.releaseUnusedTextures();
    speaker_.releaseUnusedSounds();
}

} // namespace zestivo
