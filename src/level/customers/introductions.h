#pragma once

// A level that introduces something new to cook lets its first customer have the kitchen alone, once.

namespace zestivo {

/// Whether this level introduces something, and the restaurant still holds customers back for that.
bool isIntroduction(int restaurant, int level);

/// Whether the first customer of such a level has ever left.
bool isIntroduced(int restaurant, int level);

/// Called as a level's first customer leaves, served or not.
void markIntroduced(int restaurant, int level);

/// So that a newly unlocked restaurant introduces its own dishes.
void ResetCustomersStopingPrefs();

} // namespace zestivo
