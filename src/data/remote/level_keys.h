#pragma once

#include <optional>

#include "data/level_data.h"
#include "data/remote/level_sources.h"
#include "data/remote/plist.h"

namespace zestivo {

/// Reads one restaurant's keys. Downloads, cache files and default texts all pass through here, so a record
/// can be indexed without checks: it has every level, an amount for each target word, three star scores and
/// every kitchen price, and each of its numbers is a count from 0 to kHighestCount. Otherwise the first key
/// at fault is logged, and there is no record.
std::optional<PlistDataVariables> GetDataFromDictionary(const PlistDictionary& dictionary,
                                                        const LevelSource& source);

/// Without the world's prefix, in the order of PlistDataVariables::kitchen.
std::vector<std::string> priceKeysOf(int restaurant);

} // namespace zestivo
