/*
 * Converts points between world, screen and picture coordinates. World and screen differ by a
 * shift of half a picture and a scale, screen and picture only by a flip of y, and the conversions
 * from picture to world chain the two.
 */
#include "engine/display/camera.h"

#include "engine/core/run_local.h"

namespace zestivo {
namespace {

constexpr Vec2 kPictureSize{kPictureWidth, kPictureHeight};

RunLocal<float> aspectRatio{kPictureWidth / kPictureHeight};

Vec2 pixelsPerUnit() {
    // The height always shows 10 units, at 75 pixels each; only the horizontal scale follows the
    // aspect. An aspect of 2 shows 20 units across, at 66.7 pixels each.
    return {kPictureWidth / (kCameraHeight * aspectRatio), kPixelsPerUnit};
}

} // namespace

Vec2 worldToScreen(Vec3 world) {
    return kPictureSize / 2.f + Vec2(world) * pixelsPerUnit();
}

Vec3 screenToWorld(Vec2 screen, float z) {
    return {(screen - kPictureSize / 2.f) / pixelsPerUnit(), z};
}

Vec2 screenToViewport(Vec2 screen) {
    return screen / kPictureSize;
}

Vec2 screenToPicture(Vec2 screen) {
    // The flip is its own inverse, which is why pictureToScreen() can reuse it.
    return {screen.x, kPictureHeight - screen.y};
}

Vec2 pictureToScreen(Vec2 picture) {
    return screenToPicture(picture);
}

Vec3 pictureToWorld(Vec2 picture, float z) {
    return screenToWorld(pictureToScreen(picture), z);
}

void setCameraAspect(float aspect) {
    aspectRatio = aspect;
}

} // namespace zestivo
