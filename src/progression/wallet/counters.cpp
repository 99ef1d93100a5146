/*
 * Compares the number with the last one shown on each frame, and touches the text only when they
 * differ.
 */
#include "progression/wallet/counters.h"

#include "engine/motion/tween.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr Vec3 kJump{0.25f, 0.25f, 0};
constexpr float kJumpSeconds = 0.5f;

} // namespace

void CountLabel::onEnable() {
    // Forgetting the old number makes the first one after enabling appear without a jump.
    shown_.reset();
    onFrame();
}

void CountLabel::onFrame() {
    const std::optional<int> now = count();
    if (!now || now == shown_) {
        return;
    }
    if (shown_) {
        punchScale(object(), kJump, kJumpSeconds, Clock::Real);
    }
    shown_ = now;
    object().get<Text>()->text = std::to_string(*now);
}

} // namespace zestivo
