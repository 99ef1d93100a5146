#pragma once

#include "data/remote/level_sources.h"
#include "data/remote/plist_data_serializer.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Finds one restaurant's level data: in a new download, else in its cache file, else in the text that ships
/// with the game. What an earlier reader found stays in force until then.
class PlistDataReader : public Component {
protected:
    PlistDataReader(const LevelSource& source, RunLocal<bool>& isListUpdated)
        : source_(source), isListUpdated_(isListUpdated) {}

private:
    void onFirstFrame() override;
    Routine GetPlistUrl();

    bool takeDownload();
    bool takeCache();
    bool takeDefaultText();
    bool take(const PlistDictionary& dictionary);
    bool takeAndCache(DataCollector data);

    const LevelSource& source_;
    RunLocal<bool>& isListUpdated_;
};

/// Gives each restaurant's reader its own class-wide state.
template <int Restaurant>
class PlistDataReaderOf final : public PlistDataReader {
public:
    static inline Published<PlistDataReaderOf> instance;
    /// The newest reader has found its data.
    static inline RunLocal<bool> isListUpdated;

    PlistDataReaderOf() : PlistDataReader(levelSourceOf(Restaurant), isListUpdated) {}

private:
    void onWake() override {
        if (keepFirstCopy(instance, *this)) {
            isListUpdated = false;
        }
    }
};

using PlistDataReader_0 = PlistDataReaderOf<kBurgerRestaurant>;
using PlistDataReader_2 = PlistDataReaderOf<kFishRestaurant>;
using PlistDataReader_3 = PlistDataReaderOf<kPizzaRestaurant>;
using PlistDataReader_4 = PlistDataReaderOf<kBistroRestaurant>;
using PlistDataReader_5 = PlistDataReaderOf<kBreakfastRestaurant>;
using PlistDataReader_6 = PlistDataReaderOf<kIndianRestaurant>;
using PlistDataReader_8 = PlistDataReaderOf<kDonutRestaurant>;

} // namespace zestivo
