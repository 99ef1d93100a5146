#pragma once

#include <string>

#include "data/restaurants.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

// Scene changes that do without the loading screen.

namespace zestivo {

/// Adds another scene to those that are loaded, as it wakes.
class SpecialScene final : public Component {
public:
    std::string SceneToBeLoaded;

private:
    void onWake() override { loadSceneAdditive(SceneToBeLoaded); }
};

/// A button's way straight back to the start scene.
class levelScreenToMainMenu final : public Component {
public:
    void backToMainMenu() { loadScene(kStartSceneName); }
};

} // namespace zestivo
