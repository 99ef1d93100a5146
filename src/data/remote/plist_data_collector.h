#pragma once

#include <array>
#include <string>

#include "data/remote/plist.h"
#include "data/restaurants.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Fetches the remote configuration on each visit to the start scene: the index of addresses, then the
/// variant with its switches and data versions, then the data files whose version has changed, side by side.
class PlistDataCollector final : public Component {
public:
    static inline Published<PlistDataCollector> instance;

    struct DataFile {
        bool doneDownloading = false;
        /// Empty when nothing new has come.
        PlistDictionary plistDataDict;
        std::string plistVersion;
    };

    /// Every file that a restaurant reads ends up done, whatever the network does.
    const DataFile& dataFile(int filenumber) const { return dataFiles_.at(filenumber); }

private:
    /// How the index and the variant refer to a data file.
    struct RemoteFile {
        int filenumber;
        std::string_view indexKey;
        std::string_view versionKey;
    };

    void onWake() override;
    void onFirstFrame() override;

    Routine GetPlistUrl(std::string url);
    Routine GetSbrFinalUrl();
    Routine DownloadGameDataPlists(RemoteFile remote);
    void startDataFiles(const PlistDictionary& variant);
    void SetDefaultValues();
    /// Empty when the index has neither the key nor a fallback, which fails like any other bad address.
    std::string addressOf(std::string_view indexKey) const;

    PlistDictionary index_;
    std::array<DataFile, kRestaurantNumbers> dataFiles_;
};

} // namespace zestivo
