/*
 * Writes a cache as a draft beside the real file and renames it into place, so that a failed write
 * leaves the old file as it was. Loading treats a missing, oversized or malformed file alike, as
 * no cache, and the caller moves on to another source.
 */
#include "data/remote/plist_data_serializer.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/system/device.h"

// The files are JSON text: the library's binary readers recurse, so a deeply nested file could overflow the
// stack.

namespace zestivo::PlistDataSerializer {
namespace {

using nlohmann::json;

/// A hundred times what a restaurant needs.
constexpr std::uintmax_t kLargestFileBytes = 1 << 20;

std::string pathOf(std::string_view fileName) {
    return fmt::format("{}/{}.pld", dataFolder(), fileName);
}

} // namespace

bool SavePlistData(const DataCollector& data, std::string_view fileName) {
    const std::string path = pathOf(fileName);
    const std::string draft = path + ".new";
    const json document{{"version", data.version}, {"values", data.values}, {"madeFrom", data.madeFrom}};

    std::ofstream file(draft);
    // With replace, bytes that are not valid UTF-8 become a substitute character; the default
    // handler would throw instead.
    file << document.dump(/*indent=*/1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
    // Closing flushes the buffer, so a write that fails late still shows in the tests of the
    // stream below.
    file.close();

    std::error_code error;
    if (file) {
        std::filesystem::rename(draft, path, error);
    }
    if (!file || error) {
        std::filesystem::remove(draft, error);
        logError("Could not write {}", path);
        return false;
    }
    logError("Saving data here");
    return true;
}

std::optional<DataCollector> LoadPlistData(std::string_view fileName) {
    const std::string path = pathOf(fileName);
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    if (error) {
        logError("File not found Here: {}", path);
        return {};
    }
    logError("Collecting data from here: {}", path);
    // Checked before parsing, so that a huge file is not read into memory.
    if (bytes > kLargestFileBytes) {
        return {};
    }
    try {
        const json document = json::parse(std::ifstream(path));
        // A missing field or a value of the wrong type throws here and ends in the catch below.
        return DataCollector{.version = document.at("version").get<std::string>(),
                             .values = document.at("values").get<PlistDictionary>(),
                             .madeFrom = document.at("madeFrom").get<std::string>()};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace zestivo::PlistDataSerializer
