// Reads any bytes as a cache file of level data. What loads is offered to every restaurant, and must load
// again, the same, once the game has saved it.

#include <filesystem>
#include <fstream>

#include "data/remote/level_keys.h"
#include "data/remote/plist_data_serializer.h"
#include "fuzz/fuzz_engine.h"

using namespace zestivo;

namespace {

constexpr std::string_view kCacheName = "fuzz-cache";

bool isSame(const std::optional<DataCollector>& one, const DataCollector& other) {
    return one && one->version == other.version && one->values == other.values &&
           one->madeFrom == other.madeFrom;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path path = std::filesystem::path(startFuzzEngine()) / kCacheName;
    std::ofstream(path.string() + ".pld", std::ios::binary).write(reinterpret_cast<const char*>(data), size);

    const std::optional<DataCollector> loaded = PlistDataSerializer::LoadPlistData(kCacheName);
    if (!loaded) {
        return 0;
    }
    for (const LevelSource& source : kLevelSources) {
        GetDataFromDictionary(loaded->values, source);
    }
    if (!PlistDataSerializer::SavePlistData(*loaded, kCacheName)) {
        broken("what was loaded can be saved");
    }
    if (!isSame(PlistDataSerializer::LoadPlistData(kCacheName), *loaded)) {
        broken("what is saved loads the same");
    }
    return 0;
}
