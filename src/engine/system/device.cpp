/*
 * Passes device requests on to the platform, adding checks where a request can be refused, and
 * keeps a queue of notices for the player. Notices are taken out in the order in which they were
 * posted.
 */
#include "engine/system/device.h"

#include <deque>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/run_local.h"
#include "engine/platform.h"

namespace zestivo {
namespace {

RunLocal<std::deque<std::string>> notices;

} // namespace

DeviceKind deviceKind() {
    return platform().device.kind();
}

Vec2 screenSize() {
    return platform().device.screenSize();
}

std::string dataFolder() {
    return platform().device.dataFolder();
}

void openAddress(const std::string& address) {
    if (isWebAddress(address)) {
        platform().device.openAddress(address);
    } else {
        logError("Not opening an address that is not http or https: {}", address);
    }
}

void copyToClipboard(const std::string& text) {
    platform().device.copyToClipboard(text);
}

void keepScreenAwake(bool awake) {
    platform().device.keepScreenAwake(awake);
}

void saveScreenshot(const std::string& relativePath, int scale) {
    const std::filesystem::path file = std::filesystem::path(dataFolder()) / relativePath;
    std::error_code failure;
    // With an error code the call reports failure instead of throwing, and folders that already
    // exist are no failure. A screenshot that cannot be stored therefore costs a log line and does
    // not stop the game.
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) {
        logError("Cannot save the screenshot {}: {}", file.string(), failure.message());
        return;
    }
    platform().device.saveScreenshot(file.string(), scale);
}

void postNotice(std::string text) {
    // Logged first, because the text is moved away in the next step.
    logError("{}", text);
    notices->push_back(std::move(text));
}

std::optional<std::string> takeNotice() {
    if (notices->empty()) {
        return std::nullopt;
    }
    // Moved out before pop_front() destroys the element.
    std::string oldest = std::move(notices->front());
    notices->pop_front();
    return oldest;
}

} // namespace zestivo
