/*
 * A station's report goes through the static entry to the scene's instance, if there is one. The
 * controller's offerContinue then decides: if it refuses, nothing is pointed out.
 */
#include "level/popups/show_burn_msg.h"

#include "engine/core/clock.h"
#include "engine/display/camera.h"
#include "level/main_game_controller.h"
#include "level/popups/stand_aside.h"

namespace zestivo {

void ShowBurnMsg::onWake() {
    Instance = *this;
}

void ShowBurnMsg::reportBurnt(const Object& item) {
    if (Instance) {
        Instance->ShowMessage(Vec2(item.position()));
    }
}

void ShowBurnMsg::ShowMessage(Vec2 burntAt) {
    if (!MainGameController::Instance->offerContinue(MainGameController::GameOverReason::BURN)) {
        return;
    }
    aimAt(burntAt);
    burnBlack->setActive(true);
}

void ShowBurnMsg::aimAt(Vec2 world) {
    // The surround lies on the canvas, so the world point is converted to screen coordinates
    // first.
    burnBlack->setPosition({worldToScreen({world, 0}), 0});
    standAside(*BurnMessage, world.x);
}

void ShowBurnMsg::HideBurnMessage() {
    setTimeScale(1);
    burnBlack->setActive(false);
    BurnMessage->setActive(false);
}

} // namespace zestivo
