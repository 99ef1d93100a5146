#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/remote/plist.h"

namespace zestivo {

/// What a cache file holds: the keys that a reader accepted, to be checked again like any others.
struct DataCollector {
    std::string version;
    PlistDictionary values;
    /// Tells apart the shipped texts that a cache can have been made from; empty for a download.
    std::string madeFrom{};
};

/// The cache files, NAME.pld in the data folder.
namespace PlistDataSerializer {

/// Replaces the file whole or not at all, and says which.
bool SavePlistData(const DataCollector& data, std::string_view fileName);
/// Empty when the file is missing or holds anything else.
std::optional<DataCollector> LoadPlistData(std::string_view fileName);

} // namespace PlistDataSerializer
} // namespace zestivo
