#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/platform.h"
#include "platform/storage/sqlite_store.h"

namespace zestivo {

/// What a game in a window and one that a tool drives have each of their own.
struct Machine {
    AssetLibrary& assets;
    Speaker& speaker;
    Network& network;
    Device& device;
};

/// The whole game, wired to a machine and to the progress in its data folder. The first frame shows the first
/// scene.
class Game {
public:
    Game(const Machine& machine, std::uint64_t seed);
    /// With the progress kept in this store in place of the data folder's own.
    Game(const Machine& machine, std::uint64_t seed, std::unique_ptr<PreferenceStore> store);

    Engine& engine() { return engine_; }

private:
    std::unique_ptr<PreferenceStore> store_;
    Engine engine_;
};

/// Puts that file's settings in force. Without a name it is settings.json in the data folder, if that exists.
void applySettings(const std::string& file, const std::filesystem::path& dataFolder);

} // namespace zestivo
