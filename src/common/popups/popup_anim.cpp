/*
 * Adds a light to the scene once, and starts a fade of the image from clear to black on a key
 * press.
 */
#include "common/popups/popup_anim.h"

#include "engine/core/clock.h"
#include "engine/display/renderers.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr Vec3 kLightPosition{3.6f, 1, 0};
constexpr float kLightRange = 20;
constexpr float kFadeSeconds = 0.5f;

} // namespace

void PopupAnim::onFirstFrame() {
    sceneRoot().addChild("The Light", kLightPosition).add<Light>().range = kLightRange;
}

void PopupAnim::onFrame() {
    if (keyWentDown("A")) {
        start(fade(kFadeSeconds));
    }
}

Routine PopupAnim::fade(float seconds) {
    // Each frame adds its share of the duration: with frames of 0.02 s and a fade of 0.5 s,
    // opacity grows by 0.04, taking about 25 frames.
    for (float opacity = 0; opacity < 1; opacity += frameSeconds() / seconds) {
        mImage->color = Color::grey(0).withAlpha(opacity);
        co_await nextFrame();
    }
}

} // namespace zestivo
