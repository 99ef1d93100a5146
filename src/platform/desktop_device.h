/*
 * Declares the desktop form of Device, which keeps the data folder's path itself and relies on a
 * window and a speaker for the rest of its state.
 */
#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace zestivo {

// Declarations are enough here, since the class only holds references to both.
class MixerSpeaker;
class Window;

/// The computer that the game's window is open on.
class DesktopDevice final : public Device {
public:
    DesktopDevice(std::filesystem::path dataFolder, Window& window, MixerSpeaker& speaker)
        : dataFolder_(std::move(dataFolder)), window_(window), speaker_(speaker) {}

    DeviceKind kind() override { return DeviceKind::Desktop; }
    Vec2 screenSize() override;
    std::string dataFolder() override { return dataFolder_; }
    std::chrono::sys_seconds now() override;
    std::chrono::seconds utcOffset(std::chrono::sys_seconds moment) override;
    void openAddress(const std::string& address) override;
    void copyToClipboard(const std::string& text) override;
    void keepScreenAwake(bool awake) override;
    void saveScreenshot(const std::string& file, int scale) override;
    void releaseUnusedAssets() override;

private:
    std::filesystem::path dataFolder_;
    // Neither the window nor the speaker is owned, so both must outlive the device.
    Window& window_;
    MixerSpeaker& speaker_;
};

} // namespace zestivo
