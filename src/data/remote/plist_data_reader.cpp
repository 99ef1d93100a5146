/*
 * Waits for the collector to finish with one file, then tries the sources in turn until one yields
 * a valid record. Each source goes through take, which is where data is checked and put in force.
 * takeAndCache adds the cache file and the stored version, which in turn decides whether the
 * collector downloads next time.
 */
#include "data/remote/plist_data_reader.h"

#include "data/remote/level_keys.h"
#include "data/remote/plist_data_collector.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/system/assets.h"

namespace zestivo {
namespace {

std::string fingerprintOf(const std::string& text) {
    return std::to_string(std::hash<std::string>()(text));
}

} // namespace

void PlistDataReader::onFirstFrame() {
    start(GetPlistUrl());
}

Routine PlistDataReader::GetPlistUrl() {
    co_await waitUntil(
        [this] { return PlistDataCollector::instance->dataFile(source_.filenumber).doneDownloading; });
    isListUpdated_ = takeDownload() || takeCache() || takeDefaultText();
}

bool PlistDataReader::takeDownload() {
    const PlistDataCollector::DataFile& file = PlistDataCollector::instance->dataFile(source_.filenumber);
    if (file.plistDataDict.empty() || !takeAndCache({file.plistVersion, file.plistDataDict})) {
        return false;
    }
    logInfo("downloaded data");
    return true;
}

bool PlistDataReader::takeCache() {
    const std::optional<DataCollector> cached = PlistDataSerializer::LoadPlistData(source_.cacheName);
    // An update may have brought a newer text than the one that was cached.
    const bool isStale = cached && !cached->madeFrom.empty() &&
                         cached->madeFrom != fingerprintOf(loadText(source_.defaultText));
    if (!cached || isStale || !take(cached->values)) {
        return false;
    }
    logInfo("saved data");
    return true;
}

bool PlistDataReader::takeDefaultText() {
    logInfo("Setting data from Default data text file");
    const std::string text = loadText(source_.defaultText);
    // Stored as kUnversioned, so a variant that names any other version still causes a download.
    return takeAndCache({.version = std::string(kUnversioned),
                         .values = ManipulateXMLString(text),
                         .madeFrom = fingerprintOf(text)});
}

bool PlistDataReader::take(const PlistDictionary& dictionary) {
    std::optional<PlistDataVariables> record = GetDataFromDictionary(dictionary, source_);
    if (!record) {
        return false;
    }
    // Reached only with a record in hand, so a source that fails leaves the earlier data in force.
    acceptLevelData(source_.restaurant, std::move(*record));
    return true;
}

bool PlistDataReader::takeAndCache(DataCollector data) {
    if (!take(data.values)) {
        return false;
    }
    // The whole dictionary has been accepted by now. What goes into the cache is cut down to this
    // restaurant's keys, in a copy that leaves the collector's dictionary as it was.
    std::erase_if(data.values,
                  [this](const auto& entry) { return !entry.first.starts_with(source_.worldPrefix); });
    // A stored version stops further downloads, so it must not get ahead of the file.
    if (PlistDataSerializer::SavePlistData(data, source_.cacheName)) {
        SharedPreferences::PlistVersion[source_.filenumber].set(data.version);
    }
    // A failed save is no failure here: the data is already in force, and the old stored version
    // lets the collector try the download again.
    return true;
}

} // namespace zestivo
