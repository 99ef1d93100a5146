#pragma once

#include <string>
#include <vector>

// Which levels are open and which keys are collected. Levels are counted within their restaurant.

namespace zestivo {

/// The two statuses below those of a won level, whose status is its stars.
inline constexpr int kLockedLevel = -1;
inline constexpr int kOpenLevel = 0;

/// Locks every level but the very first, once for each installation. Whatever leads into a level calls this
/// beforehand, or a later call would lock what has been won meanwhile.
void lockLevelsOnFirstRun();
void lockAllLevelsButFirst();

/// The keys in all that open the restaurant after this one.
int keysRequiredAfter(int restaurant);
/// The keys collected against those, such as "12/30".
std::string keyTally(int restaurant);

bool hasKey(int restaurant, int level);
/// The levels that were won without their key, lowest first.
std::vector<int> levelsMissingTheirKey(int restaurant);

} // namespace zestivo
