#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/templates.h"

// A scene change takes effect at the end of the frame that asks for it. An unknown name or index throws.

namespace zestivo {

/// The builder is given the scene's root. A scene's index is its place in the order of registration.
void registerScene(std::string name, Builder build);

void loadScene(std::string_view name);
void loadScene(int index);
/// Adds the scene to those that are loaded.
void loadSceneAdditive(std::string_view name);

/// A scene load that stops short of replacing the current scene until it is allowed to.
class HeldSceneLoad {
public:
    /// The progress at which the load waits.
    static constexpr float kReady = 0.9f;

    explicit HeldSceneLoad(std::string_view name);

    float progress() const;
    void allowActivation() const;

private:
    std::string name_;
    long begunInFrame_;
};

const std::string& activeSceneName();
/// The parent of the active scene's top objects.
Object& sceneRoot();
/// Moves the object out of its scene, so that it survives scene loads.
void keepAcrossScenes(Object& object);

} // namespace zestivo
