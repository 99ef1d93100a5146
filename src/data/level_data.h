#pragma once

#include <string>
#include <vector>

namespace zestivo {

/// One restaurant's level data, by level. The lists that end in 2 are for a level that has been won before.
struct PlistDataVariables {
    std::vector<std::string> plistTargets;
    std::vector<std::string> plistTargets2;
    std::vector<std::vector<int>> plistTargetAmount;
    std::vector<std::vector<int>> plistTargetAmount2;
    /// The stars that earn the level's key.
    std::vector<int> plistStarsRequire;
    std::vector<int> plistStarsRequire2;
    std::vector<std::vector<int>> plistStarScore;
    std::vector<std::vector<int>> plistStarScore2;
    /// The first and the second upgrade of each item in turn. In the breakfast kitchen: the stove, the trays,
    /// and the two upgrades of the drinks.
    std::vector<int> kitchen;

    bool operator==(const PlistDataVariables&) const = default;
};

/// The data last accepted for a restaurant in this run, or null. It outlives the reader that found it.
const PlistDataVariables* levelDataOf(int restaurant);
void acceptLevelData(int restaurant, PlistDataVariables record);

} // namespace zestivo
