/*
 * Draws a customer's patience as a coloured fill and handles the like beside it. Changes of
 * patience go through change(), which clamps the fullness and then sets the length, place and tint
 * of the fill from it.
 */
#include "level/customers/patience_bar.h"

#include "data/shared_preferences.h"
#include "engine/display/camera.h"
#include "engine/motion/tween.h"
#include "engine/system/audio.h"
#include "level/customers/squash.h"

namespace zestivo {
namespace {

constexpr float kSwollenScale = 0.8f;
constexpr float kUneasyBelow = 0.5f;
constexpr float kCrossBelow = 0.25f;

constexpr Vec3 kLikePunch{0.3f};
constexpr float kLikePunchSeconds = 1;
constexpr float kLikeShownSeconds = 0.8f;

} // namespace

void PatienceBar::show(bool withLike) {
    object().setActive(true);
    LikeIconOnPatienceBar->setActive(withLike);
    // A change of nothing redraws the fill from the fullness it already has, so showing the bar
    // does not refill it.
    change(0);
}

void PatienceBar::change(float share) {
    fullness_ = clamp01(fullness_ + share);
    const float length = patienceBarFG->sprite.size().y / kPixelsPerUnit;
    Object& fill = patienceBarFG->object();
    fill.localScale.y = fullness_;
    // Scaling works about the centre, so the fill moves down by half of what it lost. With a
    // length of 2 and a fullness of 0.75 it moves by -0.25, and its lower end stays at -1.
    fill.localPosition.y = -(1 - fullness_) * length / 2;
    patienceBarFG->color = tint();
}

void PatienceBar::hideLike() {
    LikeIconOnPatienceBar->setActive(false);
}

void PatienceBar::celebrateLike() {
    LikeIconOnPatienceBar->setActive(true);
    punchScale(*LikeIconOnPatienceBar, kLikePunch, kLikePunchSeconds);
    // The icon is destroyed here, not hidden, so this is the last use of it.
    LikeIconOnPatienceBar->destroyAfter(kLikeShownSeconds);
    playSound(likeSound, SharedPreferences::effectsVolumn.get());
}

void PatienceBar::vanish() {
    start(squashAway(object(), kRestingScale, kSwollenScale));
}

// The limits belong to the better mood: exactly 0.25 is uneasy and exactly 0.5 is calm.
Color PatienceBar::tint() const {
    if (fullness_ < kCrossBelow) {
        return cross;
    }
    return fullness_ < kUneasyBelow ? uneasy : calm;
}

} // namespace zestivo
