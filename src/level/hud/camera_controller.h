#pragma once

#include <string>

#include "engine/display/camera.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Gives the camera the shape that the scene was laid out for.
class CameraController final : public Component {
public:
    static inline RunLocal<std::string> deviceType;

    float width = kPictureWidth;
    float height = kPictureHeight;

    /// "iphone", "iphoneX" or "ipad" by the shape of the screen; any other shape leaves `deviceType` as it
    /// is.
    static std::string CheckDeviceType();

private:
    void onFirstFrame() override;
};

} // namespace zestivo
