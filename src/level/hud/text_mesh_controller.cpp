/*
 * Makes the text of a payment grow and rise, then fade and rise more slowly, and finally destroys
 * its object. showPayment() creates the object and sets its text, which the first frame copies
 * into the world text before the motion starts.
 */
#include "level/hud/text_mesh_controller.h"

#include "engine/core/clock.h"
#include "engine/display/renderers.h"

namespace zestivo {
namespace {

constexpr Vec3 kFromPayer{0, -1.3f, -1};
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
    // Only the x scale is tested, since x and y grow by the same step.
    while (object().localScale.x < kFullScale) {
        object().localScale += kGrowth;
        object().localPosition.y += kRiseWhileGrowing;
        co_await nextFrame();
    }
    for (float secondsLeft = kFadeSeconds; secondsLeft > 0; secondsLeft -= frameSeconds()) {
        object().localPosition.y += kRiseWhileFading;
        // At 0.02 a frame a solid text is clear after 50 frames. The loop is timed in seconds
        // instead, so the clamp holds the opacity at 0 for any frames that remain.
        object().opacity = clamp01(object().opacity - kFade);
        co_await nextFrame();
    }
    object().destroy();
}

void showPayment(const Template& moneyText, Vec3 payer, int amount) {
    moneyText.createAt(payer + kFromPayer)->get<TextMeshController>()->myText = "+" + std::to_string(amount);
}

} // namespace zestivo
