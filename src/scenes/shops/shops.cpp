/*
 * Puts the shops into the two places that use them and wires their callbacks. In the world the
 * StartManager gets the store and the upgrade screen; in a level the popups hang on the
 * controller's canvas. In both, the store is built first, because the popups that lead to it take
 * a reference to it.
 */
#include "scenes/shops/shops.h"

#include "common/world_tutorial_gate.h"
#include "engine/scene/templates.h"
#include "frontend/world/start_manager.h"
#include "level/main_game_controller.h"
#include "level/pause/time_hold.h"
#include "progression/boosters/boosters_info_script.h"
#include "progression/keys/medals_info_pop.h"
#include "progression/store/store_manager.h"
#include "progression/upgrades/kitchen_upgrade.h"
#include "scenes/shops/booster_choice.h"
#include "scenes/shops/kitchen_upgrades.h"
#include "scenes/shops/shortage_popups.h"
#include "scenes/shops/store.h"

namespace zestivo {

void addWorldShops(StartManager& manager, MedalsInfoPop& keyInfo) {
    Object& world = manager.object();
    StoreManager& store = addStore(world);
    manager.showStore = callTo(store, &StoreManager::show);

    KitchenUpgrade& upgrades = addKitchenUpgrades(world, callTo(manager, &StartManager::BackClicked));
    upgrades.BuyCoinPopup = addBuyCoinsPopup(world, store);
    upgrades.ShowKitchenMessage = [] { worldTutorial().ShowKitchenMessage(); };
    manager.upgradeKitchenPopup = upgrades.object();

    keyInfo.notEnoughGemsPopup = addDiamondStore(world);
    // The group "Bg/Boosters" has to exist in the level popup by now, since the result of find()
    // is used at once.
    buildBoosterChoice(*manager.levelInfoPopup->find("Bg/Boosters"),
                       callTo(manager, &StartManager::StoreBtnClicked));
}

void addLevelShops(MainGameController& controller) {
    Object& canvas = *controller.canvas;
    StoreManager& store = addStore(canvas);
    store.object().add<TimeHold>();
    addBuyBoosterPopup(canvas, store).add<TimeHold>();
    addBuyGemsPopup(canvas, store).add<TimeHold>();
    buildBoosterChoice(*canvas.find("PausePopup/Bg/Boosters"),
                       [open = callTo(controller, &MainGameController::OpenStore),
                        showTab = callTo(store, &StoreManager::OpenSelectedStore)] {
                           // Opening comes before the choice of tab, so the boosters tab has the
                           // last word over whatever opening the store selects.
                           open();
                           showTab(StoreManager::kBoostersTab);
                       });
}

void registerShops() {
    registerUpgradePictures();
    // Registered as builders that fill a root they are given, unlike the popups above, which are
    // added to a parent straight away.
    registerTemplate(StoreManager::kNotEnoughGemsTemplate, buildNotEnoughGemsPopup);
    registerTemplate(BoostersInfoScript::kTemplate, buildBoosterInfoPopup);
}

} // namespace zestivo
