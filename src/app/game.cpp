/*
 * Builds the game on a machine's parts and chooses which settings file takes effect.
 */
#include "app/game.h"

#include "data/restaurants.h"
#include "data/settings.h"
#include "engine/scene/scenes.h"
#include "scenes/catalogue.h"

namespace zestivo {

Game::Game(const Machine& machine, std::uint64_t seed)
    : Game(machine, seed, std::make_unique<SqliteStore>(machine.device.dataFolder())) {}

// The store is declared before the engine in the class, so it is filled by the time *store_ is
// handed over, and it is destroyed after the engine.
Game::Game(const Machine& machine, std::uint64_t seed, std::unique_ptr<PreferenceStore> store)
    : store_(std::move(store)),
      engine_({.assets = machine.assets,
               .speaker = machine.speaker,
               .store = *store_,
               .network = machine.network,
               .device = machine.device},
              seed) {
    registerGame();
    loadScene(kStartSceneName);
}

void applySettings(const std::string& file, const std::filesystem::path& dataFolder) {
    const std::filesystem::path usual = dataFolder / "settings.json";
    std::error_code ignored;
    // A named file is loaded without testing that it exists. For the usual file, the error_code
    // overload makes a failed lookup count as absent instead of throwing.
    if (!file.empty()) {
        useSettings(loadSettings(file));
    } else if (std::filesystem::exists(usual, ignored)) {
        useSettings(loadSettings(usual));
    } else {
        useSettings({});
    }
}

} // namespace zestivo
