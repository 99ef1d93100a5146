/*
 * Assembles what every level shares: basics and services, the camera, the controller with its
 * sounds, the customers, and the canvas with its bar, boosters and popups. The controller is made
 * early because most later steps fill its fields or bind buttons to its methods. On the canvas the
 * order of the calls is the order of drawing, so moving a call changes what covers what. The
 * returned references let kitchens and tutorials add their own parts to the right layer.
 */
#include "scenes/level/level_shell.h"

#include "common/tags.h"
#include "engine/display/renderers.h"
#include "engine/system/audio.h"
#include "level/hud/camera_controller.h"
#include "level/main_game_controller.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/customers.h"
#include "scenes/level/shell_parts.h"
#include "scenes/rewards/achievements.h"
#include "scenes/scene_basics.h"
#include "scenes/services/service_objects.h"
#include "scenes/shops/shops.h"

namespace zestivo {
namespace {

/// High on the wall, where no customer or order hides it.
constexpr Vec2 kBoardNailAt{1086, 8};
constexpr float kBoardDepth = 1;
constexpr float kBoardScale = 0.7f;
// The nail is scaled by 0.7, and this distance with it, so the board hangs about 51 pixels below
// the nail.
constexpr float kBoardBelowNail = 73 / kPixelsPerUnit;

MainGameController& addController(Object& root) {
    Object& object = root.addChild("GameController");
    object.setTag(tags::kGameController);
    object.add<AudioSource>();
    MainGameController& controller = object.add<MainGameController>();
    controller.timeEndSfx = loadSound("sounds/time-up");
    controller.winSfx = loadSound("sounds/win");
    controller.loseSfx = loadSound("sounds/lose");
    return controller;
}

void addBell(Object& root) {
    AudioSource& bell = root.addChild("TimeEndBell").add<AudioSource>(loadSound("sounds/bell"));
    // Once enabled the bell repeats until it is turned off again, so it starts disabled.
    bell.setLoop(true);
    bell.setEnabled(false);
}

Object& addClosedBoard(Object& root) {
    // The object's origin is the nail and the board a child below it, so turning or scaling the
    // object happens about the nail.
    Object& nail = root.addChild("ClosedBoard", pictureToWorld(kBoardNailAt, kBoardDepth));
    nail.addChild("Board", {0, -kBoardBelowNail, 0}).add<SpriteRenderer>(loadSprite("level/closed-board"));
    nail.localScale = Vec3(kBoardScale);
    nail.setActive(false);
    return nail;
}

} // namespace

LevelShell addLevelShell(Object& root, int /*restaurant*/) {
    addSceneBasics(root);
    addLevelServices(root);
    root.addChild("Main Camera").add<CameraController>();

    MainGameController& controller = addController(root);
    addBell(root);
    controller.restaurantClosedBoard = addClosedBoard(root);
    addCustomers(controller);
    addSeatCoins(root, controller);

    // From back to front.
    Object& canvas = addCanvas(root, "Canvas");
    controller.canvas = canvas;
    // Added to the canvas first, and so under everything else there.
    Object& timers = addGroup(canvas, "Timers");
    addTopBar(canvas, controller);
    addBoosterPanel(canvas, controller);
    // Made now to hold its layer; the tutorials that go into it later still lie under the pause
    // button and the popups.
    Object& tutorials = addGroup(canvas, "Tutorials");
    addOpeningTargets(canvas);
    // Sets the controller's pauseBtn, which the return below dereferences, so it may not be left
    // out or moved after it.
    addPause(root, canvas, controller);
    addOffers(root, canvas, controller);
    addResults(canvas, controller);

    // The popups that those above open (the shops, the upgrades, the achievements) go here, over them.
    addLevelShops(controller);
    addLevelAchievements(controller);

    return {.controller = controller,
            .canvas = canvas,
            .timers = timers,
            .tutorials = tutorials,
            .pauseButton = *controller.pauseBtn};
}

} // namespace zestivo
