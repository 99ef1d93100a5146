#include "data/remote/plist_data_reader.h"

#include "data/remote/level_keys.h"
#include "data/remote/plist_data_collector.h"
#include "data/remote/plist_data_serializer.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/system/assets.h"

namespace zestivo {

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
    if (file.plistDataDict.empty() || !takeAndCache(file.plistDataDict, file.plistVersion)) {
        return false;
    }
    logInfo("downloaded data");
    return true;
}

bool PlistDataReader::takeCache() {
    const std::optional<DataCollector> cached = PlistDataSerializer::LoadPlistData(source_.cacheName);
    if (!cached || !take(cached->values)) {
        return false;
    }
    logInfo("saved data");
    return true;
}

bool PlistDataReader::takeDefaultText() {
    logInfo("Setting data from Default data text file");
    return takeAndCache(ManipulateXMLString(loadText(source_.defaultText)), kUnversioned);
}

bool PlistDataReader::take(const PlistDictionary& dictionary) {
    std::optional<PlistDataVariables> record = GetDataFromDictionary(dictionary, source_);
    if (!record) {
        return false;
    }
    acceptLevelData(source_.restaurant, std::move(*record));
    return true;
}

bool PlistDataReader::takeAndCache(const PlistDictionary& dictionary, std::string_view version) {
    if (!take(dictionary)) {
        return false;
    }
    DataCollector cached{.version = std::string(version), .values = dictionary};
    std::erase_if(cached.values,
                  [this](const auto& entry) { return !entry.first.starts_with(source_.worldPrefix); });
    // A stored version stops further downloads, so it must not get ahead of the file.
    if (PlistDataSerializer::SavePlistData(cached, source_.cacheName)) {
        SharedPreferences::PlistVersion[source_.filenumber].set(version);
    }
    return true;
}

} // namespace zestivo
