/*
 * Sets off particles from a coroutine: a lone burst after 0.5 seconds, or three at about 0.5, 1.2
 * and 1.4 seconds.
 */
#include "dishline/unlocking/reveal_burst.h"

namespace zestivo {
namespace {

/// The wait before each burst.
constexpr float kBurstDelays[] = {0.5f, 0.7f, 0.2f};

} // namespace

Routine ShowParticles(Template particles, Vec3 position, bool isDouble) {
    for (const float delay : kBurstDelays) {
        co_await waitSeconds(delay);
        particles.createAt(position);
        if (!isDouble) {
            break;
        }
    }
}

} // namespace zestivo
