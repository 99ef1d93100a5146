/*
 * Maps progress onto easing curves that all start at 0 and end at 1.
 */
#include "engine/motion/easing.h"

#include "engine/core/math.h"

namespace zestivo {

float eased(Ease ease, float progress) {
    constexpr float kOvershoot = 1.7f;
    const float done = clamp01(progress);
    const float left = 1 - done;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::In:
            return done * done;
        case Ease::Out:
            return 1 - left * left * left;
        case Ease::InOut:
            return smoothStep(0, 1, done);
        case Ease::Back:
            // Starts at 1 + (1.7 - 2.7) = 0, peaks near 1.10 at a progress of about 0.58 and comes
            // back to 1.
            return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Step:
            return done < 1 ? 0 : 1;
    }
    return done;
}

} // namespace zestivo
