/*
 * handOut places a copy at the station, and onWake puts it into the drag. Each frame then updates
 * the drag until release, when onDropped runs first, while the object still exists, and the object
 * is destroyed.
 */
#include "level/requests/treat.h"

#include "engine/scene/scenes.h"
#include "level/main_game_controller.h"

namespace zestivo {

bool Treat::isAskedOf(const Object& station) {
    return !MainGameController::gameIsFinished && PointerDrag::reaches(station);
}

Handle<Object> Treat::handOut(const Template& treat, const Object& station, const char* carriedTag) {
    return treat.create(sceneRoot(), [&](Object& copy) {
        copy.setName(treat.name());
        copy.setTag(carriedTag);
        copy.localPosition = station.position() - Vec3(0, 0, 1);
    });
}

void Treat::onFrame() {
    if (drag_.update(object(), false) == PointerDrag::Step::Released) {
        onDropped();
        object().destroy();
    }
}

} // namespace zestivo
