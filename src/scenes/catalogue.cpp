/*
 * Hands registration on to the separate parts of the game: shared assets, service templates and
 * the loading screen, then the start scene, kitchens, story and shops. A part with a register
 * function of its own is added to this list.
 */
#include "scenes/catalogue.h"

#include "scenes/kitchens/kitchen.h"
#include "scenes/loading_screen.h"
#include "scenes/scene_basics.h"
#include "scenes/services/service_objects.h"
#include "scenes/shops/shops.h"
#include "scenes/start/start_scene.h"
#include "scenes/story/story_scene.h"

namespace zestivo {

void registerGame() {
    registerCommonAssets();
    registerServiceTemplates();
    registerLoadingScreen();
    registerStartScene();
    registerKitchens();
    registerStoryScene();
    registerShops();
}

} // namespace zestivo
