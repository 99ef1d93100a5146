/*
 * Reads a value off a keyed curve, whose keys must be in order of time.
 */
#include "engine/motion/clip.h"

#include <algorithm>
#include <cmath>

namespace zestivo {

float sample(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) {
        return 0;
    }
    const auto after = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (after == keys.begin()) {
        return keys.front().value;
    }
    if (after == keys.end()) {
        return keys.back().value;
    }
    // At a key's exact time that key is `before`, so its own value results. Of keys with equal
    // times the last counts, and the divisor is never zero.
    const Keyframe& before = *(after - 1);
    const float progress = (time - before.time) / (after->time - before.time);
    return std::lerp(before.value, after->value, eased(after->ease, progress));
}

} // namespace zestivo
