/*
 * Puts the level data in place by one of two routes. In the start scene, addGameData creates the
 * objects that fetch and read it, and isLevelDataReady is polled until the readers have raised
 * their flags. loadDefaultGameData does the work in a single call from bundled text, then runs the
 * GameData initialisers.
 */
#include "data/start_up.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/game_data.h"
#include "data/remote/level_keys.h"
#include "data/remote/plist_data_collector.h"
#include "data/remote/plist_data_reader.h"
#include "engine/system/assets.h"

namespace zestivo {
namespace {

// One list of types drives both creation and the readiness check, so a reader added to AllReaders
// is also waited for.
template <class... Readers>
struct ReaderSet {
    /// Each has an object of its own, because a second copy destroys the one that it is on.
    static void addTo(Object& root) { (root.addChild("PlistDataReader").add<Readers>(), ...); }
    static bool areUpdated() { return (*Readers::isListUpdated && ...); }
};

using AllReaders = ReaderSet<PlistDataReader_0, PlistDataReader_2, PlistDataReader_3, PlistDataReader_4,
                             PlistDataReader_5, PlistDataReader_6, PlistDataReader_8>;

} // namespace

void addGameData(Object& root, GameDataUniversalPlugin::StartAdNetwork startAdNetwork) {
    root.addChild("GameDataUniversalPlugin").add<GameDataUniversalPlugin>(std::move(startAdNetwork));
    root.addChild("GameData").add<GameData>();
    root.addChild("PlistDataCollector").add<PlistDataCollector>();
    AllReaders::addTo(root);
}

bool isLevelDataReady() {
    return AllReaders::areUpdated();
}

void loadDefaultGameData() {
    for (const LevelSource& source : kLevelSources) {
        auto record = GetDataFromDictionary(ManipulateXMLString(loadText(source.defaultText)), source);
        if (!record) {
            // Sources earlier in the list have been accepted by now, but the initialisers below
            // have not run.
            throw std::runtime_error(fmt::format("{} is incomplete", source.defaultText));
        }
        acceptLevelData(source.restaurant, std::move(*record));
    }
    GameData::InitCookingTimers();
    GameData::InitLevelTables();
    GameData::InitCoinsForKitchenUpgrade();
}

} // namespace zestivo
