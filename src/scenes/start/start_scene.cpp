/*
 * Puts the start scene together from the builders of its parts and registers it. The managers and
 * the lives come first, then a canvas with the world screen, the splash, the clouds and the
 * loading screen, and last the object that starts it all. Builders return references to what they
 * made, and buildStartScene links these once both ends exist. On the canvas and within the world
 * screen, the order of the calls is also the order of drawing, so what is added later lies on top.
 */
#include "scenes/start/start_scene.h"

#include "data/start_up.h"
#include "engine/scene/scenes.h"
#include "frontend/levels/select_level_popup.h"
#include "frontend/start_up/handle_start_screen.h"
#include "frontend/start_up/start_loader.h"
#include "frontend/world/start_manager.h"
#include "level/targets/target_handler.h"
#include "progression/keys/medals_info_pop.h"
#include "progression/keys/medil_manger.h"
#include "progression/lives/init_script.h"
#include "progression/lives/life_displays.h"
#include "progression/time/game_time_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/popups/congratulations_popup.h"
#include "scenes/rewards/achievements.h"
#include "scenes/rewards/daily_reward_popup.h"
#include "scenes/scene_basics.h"
#include "scenes/services/privacy_policy_popup.h"
#include "scenes/services/profile_popup.h"
#include "scenes/services/service_objects.h"
#include "scenes/shops/shops.h"
#include "scenes/start/cloud_holder.h"
#include "scenes/start/developer_tools.h"
#include "scenes/start/key_info_popup.h"
#include "scenes/start/level_list.h"
#include "scenes/start/level_popup.h"
#include "scenes/start/side_menu.h"
#include "scenes/start/splash.h"
#include "scenes/start/world_bar.h"
#include "scenes/start/world_wheel.h"
#include "scenes/tutorials/world_tutorial.h"

namespace zestivo {
namespace {

/// What has no look of its own, and wakes before the screens do.
void addManagers(Object& root) {
    addSceneBasics(root);
    addGameData(root, startAdNetwork);
    addStartServices(root);
    root.addChild("GameTimeManager").add<GameTimeManager>();
    root.addChild("MedilManger").add<MedilManger>();
}

// Made before the canvas, because the world bar puts its hearts and their button into the
// controller.
LifeController& addLives(Object& root) {
    Object& holder = root.addChild("Lives");
    holder.add<InitScript>();
    return holder.add<LifeController>();
}

/// Every popup of the world screen, back to front.
void addWorldPopups(StartManager& manager, WorldScrolling& wheel) {
    Object& world = manager.object();
    manager.levelsPopup = addLevelList(world);

    SelectLevelPopup& levelPopup = addLevelPopup(manager);
    manager.levelInfoPopup = levelPopup.object();

    // Needs the wheel, which it moves to a newly opened restaurant and refreshes after keys are
    // bought.
    MedalsInfoPop& keyInfo = addKeyInfoPopup(manager, wheel);
    manager.madelInfoPopup = keyInfo.object();

    manager.congratsPopup = addCongratulationsPopup(world);
    manager.dailyRewardPopup = addDailyRewardPopup(world);
    addWorldAchievements(manager);
    addProfilePopup(world);
    manager.privacyPopup = addPrivacyPolicyPopup(world);

    // The shops take the key popup as well as the manager, so they come after it.
    addWorldShops(manager, keyInfo);
    // Takes the manager's value as it is at this moment, so the line has to stay below whatever
    // sets it.
    levelPopup.KitchenUpgradePopup = manager.upgradeKitchenPopup;
}

StartManager& addWorldScreen(Object& canvas, LifeController& lives) {
    Object& world = addHidden(canvas, "WorldScreen");
    StartManager& manager = world.add<StartManager>();
    manager.ButtonPressed = loadSound("sounds/button");
    manager.targetHandler = world.addChild("TargetManager").add<TargetHandler>();
    manager.targetHandler->setEnabled(false);

    // First of the visible parts, so that the bar, the buttons and the popups lie over it. The
    // popups also need the reference.
    WorldScrolling& wheel = addWorldWheel(world);
    addWorldBar(manager, lives);
    addProfileButton(world);
    addSideMenu(manager);
    // The canvas hangs directly on the scene's root, so its parent is the root that the screenshot
    // key is added to.
    addDeveloperTools(*canvas.parent(), world);
    addWorldPopups(manager, wheel);
    // After the popups, so that the tutorial can lie over them.
    addWorldTutorial(manager);
    return manager;
}

void buildStartScene(Object& root) {
    addManagers(root);
    LifeController& lives = addLives(root);

    Object& canvas = addCanvas(root, "Canvas");
    StartManager& manager = addWorldScreen(canvas, lives);
    StartLoader& loader = addSplash(canvas);
    // The loader sits on the stage inside the splash, and it is the whole splash that the others
    // need.
    Object& splash = *loader.object().parent();
    Object& clouds = addCloudHolder(canvas);

    // The manager was built before the splash and the clouds, so it gets them only now.
    manager.mainMenu = splash;
    manager.cloudHolder = clouds;
    // Created after the world screen, the splash and the clouds, and so drawn over them.
    manager.loadingSplash = loadTemplate("Loading").create(canvas);
    loader.worldScreen = manager.object();
    loader.cloudHolder = clouds;

    // Last, so that everything else is awake when it brings the world screen up.
    HandleStartScreen& entry = root.addChild("HandleStartScreen").add<HandleStartScreen>();
    entry.splashScreen = splash;
    entry.worldScreen = manager.object();
    entry.clouds = clouds;
}

} // namespace

// The two templates are registered ahead of the scene, so they are known by the time its builder
// runs.
void registerStartScene() {
    registerLevelsLine();
    registerFullLivesPopup();
    registerScene(std::string(kStartSceneName), buildStartScene);
}

} // namespace zestivo
