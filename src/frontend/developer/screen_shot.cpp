/*
 * Writes screenshots while a key is down, taking each number from a stored preference so that the
 * count goes on from the last picture.
 */
#include "frontend/developer/screen_shot.h"

#include <fmt/core.h>

#include "data/shared_preferences.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"

namespace zestivo {
namespace {

constexpr std::string_view kKey = "C";
constexpr int kMagnification = 4;

} // namespace

void Screen_Shot::onWake() {
    // Only a copy that keepFirstCopy accepts goes on to outlive its scene.
    if (keepFirstCopy(Instance, *this)) {
        keepAcrossScenes(object());
    }
}

void Screen_Shot::onFrame() {
    // A quick tap can be over within one frame.
    if (isKeyHeld(kKey) || keyWentDown(kKey)) {
        const int number = SharedPreferences::Screen_shot.get();
        saveScreenshot(fmt::format("Assets/Screen_Shoot{}.png", number), kMagnification);
        SharedPreferences::Screen_shot.set(number + 1);
    }
}

} // namespace zestivo
