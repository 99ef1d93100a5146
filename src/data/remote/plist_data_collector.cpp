/*
 * Chains rounds of web requests, each of which needs what the last one brought: the index gives
 * the addresses, the variant gives the settings and versions, and the versions decide which data
 * files to fetch. Readers wait for doneDownloading and then look at plistDataDict, so a path that
 * gives up still marks its files as done and leaves the dictionary empty. A failed index or
 * variant ends the chain in SetDefaultValues, before any data file has been requested.
 */
#include "data/remote/plist_data_collector.h"

#include "data/remote/level_sources.h"
#include "data/remote/variant_settings.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/system/device.h"
#include "engine/system/web.h"

namespace zestivo {
namespace {

constexpr float kIndexTimeoutSeconds = 10;
constexpr float kFileTimeoutSeconds = 5;
constexpr std::string_view kVariantKey = "42";
constexpr std::string_view kFallbackKey = "-1";
constexpr std::string_view kDownloadFailed = "--->> download Fail. <<---";
/// Differs from kUnversioned, so that a new installation fetches each file once even if no version is named.
constexpr std::string_view kNothingStored = "v0.0";

/// By restaurant number, for the text that a player shares after a win.
constexpr std::array<std::string_view, kRestaurantNumbers> kDisplayNames{
    "burger Food",  "Cakes Bakery", "Fish Food", "Big Pizza",        "Crispy Chickens",
    "Cookie Plate", "Curry House",  "khubz BBQ", "Donuts & Waffles",
};

} // namespace

void PlistDataCollector::onWake() {
    if (!instance) {
        instance = *this;
    }
    keepScreenAwake(true);
    if (settings().indexUrl.empty()) {
        SetDefaultValues();
    } else {
        start(GetPlistUrl(settings().indexUrl));
    }
}

void PlistDataCollector::onFirstFrame() {
    for (int restaurant = 0; restaurant < kRestaurantNumbers; ++restaurant) {
        SharedPreferences::restaurantName[restaurant].set(kDisplayNames[restaurant]);
    }
}

// Takes its own copy of the address, because the routine can outlive the call that started it.
Routine PlistDataCollector::GetPlistUrl(std::string url) {
    const WebRequest request(url, kIndexTimeoutSeconds);
    co_await waitUntil([&] { return request.isDone(); });
    if (!request.succeeded()) {
        logError("{}", request.response().error);
        logError("failed to Getting sbr url");
        SetDefaultValues();
        co_return;
    }
    // Has to be stored before the next routine starts, since addressOf searches index_ for the
    // variant and later for each data file.
    index_ = ManipulateXMLString(request.response().body);
    co_await GetSbrFinalUrl();
}

Routine PlistDataCollector::GetSbrFinalUrl() {
    const WebRequest request(addressOf(kVariantKey), kFileTimeoutSeconds);
    co_await waitUntil([&] { return request.isDone(); });
    if (!request.succeeded()) {
        logError("{}", kDownloadFailed);
        SetDefaultValues();
        co_return;
    }
    const PlistDictionary variant = ManipulateXMLString(request.response().body);
    getAdsInformation(variant);
    startDataFiles(variant);
}

void PlistDataCollector::startDataFiles(const PlistDictionary& variant) {
    // A number that is missing from this table is not marked done after a good variant, so the
    // filenumber that a reader waits for has to be listed here.
    static constexpr RemoteFile kRemoteFiles[] = {
        {.filenumber = 0, .indexKey = "47", .versionKey = "W6_DataPlistVersion"},
        {.filenumber = 2, .indexKey = "43", .versionKey = "W1_2_DataPlistVersion"},
        {.filenumber = 3, .indexKey = "46", .versionKey = "W5_DataPlistVersion"},
        {.filenumber = 4, .indexKey = "44", .versionKey = "W3_DataPlistVersion"},
        {.filenumber = 6, .indexKey = "47", .versionKey = "W6_DataPlistVersion"},
        {.filenumber = 8, .indexKey = "45", .versionKey = "W4_DataPlistVersion"},
    };
    for (const RemoteFile& remote : kRemoteFiles) {
        DataFile& file = dataFiles_[remote.filenumber];
        const TextKey held = SharedPreferences::PlistVersion[remote.filenumber];
        // With v1.2 stored, a variant that says v1.3 leads to a download. One that says v1.2 or
        // names no version does not, since the stored version is then compared with itself.
        file.plistVersion = valueOf(variant, remote.versionKey).value_or(held.get(kUnversioned));
        if (file.plistVersion == held.get(kNothingStored)) {
            file.doneDownloading = true;
        } else {
            start(DownloadGameDataPlists(remote));
        }
    }
}

Routine PlistDataCollector::DownloadGameDataPlists(RemoteFile remote) {
    const WebRequest request(addressOf(remote.indexKey), kFileTimeoutSeconds);
    co_await waitUntil([&] { return request.isDone(); });
    DataFile& file = dataFiles_[remote.filenumber];
    if (request.succeeded()) {
        file.plistDataDict = ManipulateXMLString(request.response().body);
        logError("on Index: {} Final PLIST IS: \t{} keys", remote.filenumber, file.plistDataDict.size());
    } else {
        logInfo("{}", kDownloadFailed);
    }
    // Comes last, after the dictionary is filled, because the reader goes on as soon as it sees
    // this. After a failure the dictionary is still empty, which sends the reader to its cache.
    file.doneDownloading = true;
}

void PlistDataCollector::SetDefaultValues() {
    for (DataFile& file : dataFiles_) {
        file.doneDownloading = true;
    }
    storeOfflineSettings();
}

std::string PlistDataCollector::addressOf(std::string_view indexKey) const {
    // A key that the index lacks, or lists with an empty value, uses the address under -1.
    const std::string_view key = index_.contains(indexKey) ? indexKey : kFallbackKey;
    logError("Your SBR# is: \t{}", key);
    return std::string(valueOf(index_, key).value_or(""));
}

} // namespace zestivo
