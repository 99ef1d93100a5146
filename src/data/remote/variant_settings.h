#pragma once

#include "data/remote/plist.h"

// The switches, counters and ad identifiers of the remote configuration. Both functions need the app
// configuration's object for their built-in values.

namespace zestivo {

/// Stores what a downloaded variant says.
void getAdsInformation(const PlistDictionary& variant);
/// Stores what holds when no variant could be had. It leaves the ad placements as they were.
void storeOfflineSettings();

} // namespace zestivo
