#pragma once

#include <random>

namespace zestivo {

/// How far a player has come when a stretch of random play begins.
enum class SaveKind {
    /// Nothing stored: the story comes first.
    FreshInstall,
    /// The kitchen has just opened, with nothing bought for it.
    JustArrived,
    /// Some way into the kitchen, with some of it bought, and coins, gems and boosters to spend.
    Advanced,
};

/// Stores such a player in this kitchen before the first frame, and returns the level to go into.
int storeSave(SaveKind kind, int restaurant, std::mt19937_64& random);

} // namespace zestivo
