#include "level/hud/text_mesh_controller.h"

#include "engine/core/clock.h"
#include "engine/display/renderers.h"

namespace zestivo {
namespace {

constexpr float kFullScale = 2;
constexpr float kFadeSeconds = 2;

// Each frame.
constexpr Vec3 kGrowth{0.045f, 0.045f, 0};
constexpr float kRiseWhileGrowing = 0.025f;
constexpr float kRiseWhileFading = 0.01f;
constexpr float kFade = 0.02f;

} // namespace

void TextMeshController::onFirstFrame() {
    object().get<WorldText>()->text = myText;
    start(floatAway());
}

Routine TextMeshController::floatAway() {
    while (object().localScale.x < kFullScale) {
        object().localScale += kGrowth;
        object().localPosition.y += kRiseWhileGrowing;
        co_await nextFrame();
    }
    for (float secondsLeft = kFadeSeconds; secondsLeft > 0; secondsLeft -= frameSeconds()) {
        object().localPosition.y += kRiseWhileFading;
        object().opacity = clamp01(object().opacity - kFade);
        co_await nextFrame();
    }
    object().destroy();
}

} // namespace zestivo
