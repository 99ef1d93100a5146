/*
 * Moves an engine by hand in frames of 1/60 second, so that no test waits for a real clock. The
 * pointer steps turn a screen point into a picture point, pass it on and run a frame, so their
 * effect can be checked on return.
 */
#include "support/engine_test.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"

namespace zestivo {

EngineTest::EngineTest() {
    spdlog::set_level(spdlog::level::off);
    restart();
}

void EngineTest::restart() {
    // The old engine has to end first; the assignment alone would build the new one while the old
    // still lives.
    engine.reset();
    engine = std::make_unique<Engine>(platform(), 1);
}

Handle<Object> EngineTest::build(std::string name, const Builder& builder) {
    return buildObject(sceneRoot(), std::move(name), builder);
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        engine->frame(1.0 / kFramesPerSecond);
    }
}

void EngineTest::wait(float seconds) {
    // Rounds to whole frames: 0.05 seconds are 3, and less than half a frame is none.
    step(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void EngineTest::pressAt(Vec2 screenPoint) {
    engine->pointerDown(screenToPicture(screenPoint));
    step();
}

void EngineTest::dragTo(Vec2 screenPoint) {
    engine->pointerMove(screenToPicture(screenPoint));
    step();
}

void EngineTest::release() {
    engine->pointerUp();
    step();
}

void EngineTest::tapAt(Vec2 screenPoint) {
    pressAt(screenPoint);
    release();
}

void EngineTest::tap(const Object& object) {
    tapAt(screenPointOf(object));
}

Vec2 EngineTest::screenPointOf(const Object& object) {
    // Positions under a canvas are used as screen points as they are.
    return object.getInParents<Canvas>() ? Vec2(object.position()) : worldToScreen(object.position());
}

} // namespace zestivo
