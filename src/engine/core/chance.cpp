/*
 * Both kinds of draw share one generator, so a seed repeats a run only if the calls come in the
 * same order.
 */
#include "engine/core/chance.h"

#include <random>

#include "engine/frame_steps.h"

namespace zestivo {
namespace {

/// Every run seeds it anew.
std::mt19937_64 generator;

} // namespace

void steps::seedChance(std::uint64_t seed) {
    generator.seed(seed);
}

int randomInt(int first, int end) {
    // The distribution includes both its ends, hence end - 1: randomInt(2, 5) gives 2, 3 or 4.
    return end > first ? std::uniform_int_distribution<int>(first, end - 1)(generator) : first;
}

float randomUnit() {
    return std::uniform_real_distribution<float>(0, 1)(generator);
}

} // namespace zestivo
