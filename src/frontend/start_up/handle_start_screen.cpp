#include "frontend/start_up/handle_start_screen.h"

#include "common/audio/audio_controller.h"
#include "common/scene_request.h"
#include "frontend/start_up/cloud_curtain.h"

namespace zestivo {
namespace {

constexpr float kHoldSeconds = 0.5f;

} // namespace

void HandleStartScreen::onWake() {
    // The splash already plays the tune, and a run may have ended with a level's volume stored.
    AudioController::restoreListenerVolume();
    AudioController::SetBackgroundMusicVolumn(1);

    if (std::exchange(*SceneRequest::backFromGamePlay, false)) {
        start(partClouds());
        splashScreen->setActive(false);
        worldScreen->setActive(true);
    }
}

Routine HandleStartScreen::partClouds() {
    cloudCurtain::play(*clouds, cloudCurtain::kOpening).speed = 0;
    co_await waitSeconds(kHoldSeconds);
    clouds->get<Animator>()->speed = 1;
}

} // namespace zestivo
