#include "scenes/catalogue.h"

#include "engine/scene/scenes.h"
#include "scenes/loading_screen.h"
#include "scenes/scene_basics.h"

namespace zestivo {

void registerGame() {
    registerCommonAssets();
    registerLoadingScreen();
    registerScene(std::string(kFirstScene), addSceneBasics);
}

} // namespace zestivo
