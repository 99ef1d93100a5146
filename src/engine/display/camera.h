#pragma once

#include "engine/core/math.h"

// Four kinds of point:
//   world     units of the scene; the origin is in the middle, y is up, and a smaller z is nearer
//   screen    pixels of the 1334 by 750 picture from the bottom left; also the world position of a widget
//   viewport  the same as fractions from 0 to 1
//   picture   pixels from the top left, as in the art sheets and in screenshots

namespace zestivo {

inline constexpr float kPictureWidth = 1334;
inline constexpr float kPictureHeight = 750;
inline constexpr float kCameraHeight = 10;
inline constexpr float kPixelsPerUnit = kPictureHeight / kCameraHeight;

Vec2 worldToScreen(Vec3 world);
Vec3 screenToWorld(Vec2 screen, float z = 0);
Vec2 screenToViewport(Vec2 screen);
Vec2 screenToPicture(Vec2 screen);
Vec2 pictureToScreen(Vec2 picture);
Vec3 pictureToWorld(Vec2 picture, float z = 0);

/// Changes how much of the world's width fills the picture, until the next scene.
void setCameraAspect(float aspect);

} // namespace zestivo
