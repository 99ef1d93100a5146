/*
 * Holds the registered scenes and the requests to change them. The load functions only note what
 * is wanted; applySceneChanges() later passes it to the stage, the replacement first and then the
 * additions in the order of asking. An unknown name or index throws at the request and not at that
 * later step.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/run_local.h"
#include "engine/display/camera.h"
#include "engine/frame_steps.h"
#include "engine/scene/stage.h"
#include "engine/system/assets.h"

namespace zestivo {
namespace {

struct Scene {
    std::string name;
    Builder build;
};

struct SceneState {
    std::vector<Scene> registered;
    std::optional<Scene> replacement;
    std::vector<Scene> additions;
};

RunLocal<SceneState> state;

// The reference points into the registered list, which may move when another scene is added, so
// callers copy what they need at once.
const Scene& sceneNamed(std::string_view name) {
    const auto scene = std::ranges::find(state->registered, name, &Scene::name);
    if (scene == state->registered.end()) {
        throw std::runtime_error("no such scene: " + std::string(name));
    }
    return *scene;
}

} // namespace

void registerScene(std::string name, Builder build) {
    state->registered.push_back({std::move(name), std::move(build)});
}

void loadScene(std::string_view name) {
    state->replacement = sceneNamed(name);
    // A replacement cancels the additions asked for before it, while those asked for afterwards
    // join the new scene. An unknown name throws above and leaves the earlier requests as they
    // were.
    state->additions.clear();
}

void loadScene(int index) {
    if (index < 0 || index >= std::ssize(state->registered)) {
        throw std::runtime_error("no scene at index " + std::to_string(index));
    }
    loadScene(state->registered[index].name);
}

void loadSceneAdditive(std::string_view name) {
    state->additions.push_back(sceneNamed(name));
}

HeldSceneLoad::HeldSceneLoad(std::string_view name)
    : name_(sceneNamed(name).name), begunInFrame_(frameNumber()) {}

float HeldSceneLoad::progress() const {
    // Scenes are code and textures load on first use, so there is nothing to fetch ahead.
    return frameNumber() > begunInFrame_ ? kReady : 0;
}

void HeldSceneLoad::allowActivation() const {
    loadScene(name_);
}

const std::string& activeSceneName() {
    return sceneRoot().name();
}

Object& sceneRoot() {
    return stage().sceneRoot();
}

void keepAcrossScenes(Object& object) {
    // Keeps the world placement, which is setParent()'s default.
    object.setParent(stage().keptRoot());
}

void steps::applySceneChanges() {
    // The request is taken out before it is carried out, so that a loadScene() made meanwhile is
    // kept for the next call and not wiped.
    if (const std::optional<Scene> scene = std::exchange(state->replacement, std::nullopt)) {
        restartSceneClock();
        setCameraAspect(kPictureWidth / kPictureHeight);
        stage().replaceScenes(scene->name, scene->build);
        releaseUnusedAssets();
    }
    // Works on a list taken out beforehand, so that an addition asked for during this loop waits
    // for the next call.
    for (const Scene& scene : std::exchange(state->additions, {})) {
        stage().addScene(scene.name, scene.build);
    }
}

} // namespace zestivo
