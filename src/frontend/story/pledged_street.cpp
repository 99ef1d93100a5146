/*
 * Plays the street's sounds through one shared source, and lets a pledged restaurant react to a
 * tap.
 */
#include "frontend/story/pledged_street.h"

#include "engine/motion/tween.h"

namespace zestivo {
namespace {

constexpr Vec3 kPunch{1.2f, 1.2f, 1};
constexpr float kPunchSeconds = 1;

} // namespace

void Story3Animation::play(Sound clip) {
    myAudio->clip = clip;
    myAudio->play();
}

void TapOnPledgedRes::onTap() {
    // Clearing the flag first makes later taps do nothing.
    if (std::exchange(isTappingAllowed, false)) {
        punchScale(object(), kPunch, kPunchSeconds);
        after(kPunchSeconds, callTo(*BoxObject, &Object::setActive, true));
    }
}

} // namespace zestivo
