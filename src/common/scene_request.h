#pragma once

#include <string>

#include "engine/core/run_local.h"

namespace zestivo {

/// What one scene leaves for the loading screen and for the scene that follows it.
struct SceneRequest {
    /// The loading screen loads this when it is shown.
    static inline RunLocal<std::string> SceneToBeLoaded;
    /// The start scene is to open straight on the world screen.
    static inline RunLocal<bool> backFromGamePlay;
    /// The player chose to replay on the game-over popup.
    static inline RunLocal<bool> FromGameOverPanel;
    /// The world screen is to offer the kitchen upgrades.
    static inline RunLocal<bool> OpenKitchenUpgrade;
};

} // namespace zestivo
