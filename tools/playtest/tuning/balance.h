#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What we ask of the level data, checked by play. docs/levels.md lists the figures.

namespace zestivo {

struct Campaign;

struct Verdict {
    /// What was measured, in a few words.
    std::string summary;
    /// A sentence for each figure that was not met.
    std::vector<std::string> misses{};
};

Verdict checkCasualCampaign(std::uint64_t seed);
Verdict judgeCasualCampaign(const Campaign& casual);
Verdict checkExpertCampaign(std::uint64_t seed);
/// The targets' variety, and the casual player's campaign against the plan of each restaurant.
Verdict checkVariety(std::uint64_t seed);
Verdict checkStuckWithoutUpgrades(std::uint64_t seed);
/// The expert with a fully upgraded kitchen, on both variants of every level.
Verdict checkThreeStarsEverywhere(std::uint64_t seed);

} // namespace zestivo
