#pragma once

#include "engine/display/camera.h"
#include "engine/scene/component.h"

namespace zestivo {

inline constexpr float kCanvasHeight = 600;
/// Pixels of the picture in one canvas unit.
inline constexpr float kCanvasScale = kPictureHeight / kCanvasHeight;
inline constexpr Vec2 kCanvasSize{kPictureWidth / kCanvasScale, kCanvasHeight};

/// The top of a tree of widgets, drawn over the world with later children on top. It is 600 units high with
/// its origin in the middle, and the world position of an object below it is that object's screen point.
class Canvas final : public Component {
public:
    /// A canvas with a higher order lies over one with a lower.
    int order = 0;

private:
    void onEnable() override;
    void onDisable() override;
};

/// Adds an object with a canvas, placed and scaled to cover the picture.
Object& addCanvas(Object& parent, std::string name, int order = 0);

/// The running canvases, back to front.
std::vector<Handle<Canvas>> canvases();

/// The local position, directly under a canvas, of a pixel of the picture.
Vec2 pictureToCanvas(Vec2 picture);

} // namespace zestivo
