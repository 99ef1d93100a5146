/*
 * Sorts the screen into a few known shapes and sets the camera's aspect from the layout size. Only
 * the story scene on a long screen gets a width of its own, which has to be in place before the
 * aspect is worked out.
 */
#include "level/hud/camera_controller.h"

#include "engine/scene/scenes.h"
#include "engine/system/device.h"

namespace zestivo {
namespace {

constexpr float kStoryWidthOnLongScreens = 1200;

} // namespace

std::string CameraController::CheckDeviceType() {
    const int wide = static_cast<int>(screenSize().x);
    const int high = static_cast<int>(screenSize().y);
    // Whole-number division forgives a few odd pixels: 1334 by 750 counts as 16 by 9, as both
    // sides give 83.
    const auto hasShape = [&](int across, int down) { return wide / across == high / down; };
    // Up to two pixels a step short of 19.5 by 9.
    const double shortOfLong = high / 9 - wide / 19.5;

    if (hasShape(4, 3)) {
        deviceType = "ipad";
    } else if (shortOfLong >= 0 && shortOfLong < 2) {
        deviceType = "iphoneX";
    } else if (hasShape(3, 2) || hasShape(16, 9)) {
        deviceType = "iphone";
    }
    return deviceType;
}

void CameraController::onFirstFrame() {
    if (CheckDeviceType() == "iphoneX" && activeSceneName() == "StoryBoard") {
        width = kStoryWidthOnLongScreens;
    }
    setCameraAspect(width / height);
}

} // namespace zestivo
