#include "frontend/loading/scene_loader.h"

#include <cmath>

#include "common/audio/audio_controller.h"
#include "common/choice.h"
#include "common/scene_request.h"
#include "engine/core/clock.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr float kLoadingSeconds = 2;
constexpr float kMusicVolume = 0.3f;

} // namespace

void SceneLoader::onEnable() {
    // Over whatever was added to the canvas after it.
    object().moveToLastSibling();
    for (int index = 0; index < std::ssize(resLoadings); ++index) {
        resLoadings[index]->setActive(index == Choice::selectedresIndex);
    }
    showFill(0);
    load_.reset();
    if (!SceneRequest::SceneToBeLoaded->empty()) {
        load_.emplace(*SceneRequest::SceneToBeLoaded);
    }
}

void SceneLoader::onFrame() {
    if (AudioController::Instance) {
        AudioController::SetBackgroundMusicVolumn(kMusicVolume);
    }
    if (loadingFiller->fill() < 1) {
        showFill(loadingFiller->fill() + frameSeconds(Clock::Real) / kLoadingSeconds);
    }
    if (load_ && loadingFiller->fill() >= 1 && load_->progress() >= HeldSceneLoad::kReady) {
        // Whatever stopped the game goes with the old scene, and could never start it again.
        setTimeScale(1);
        load_->allowActivation();
        load_.reset();
    }
}

void SceneLoader::showFill(float fill) {
    loadingFiller->setFill(fill);
    percent->text = std::to_string(std::lround(loadingFiller->fill() * 100)) + "%";
}

} // namespace zestivo
