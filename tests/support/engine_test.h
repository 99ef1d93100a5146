#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.h"
#include "engine/scene/templates.h"
#include "support/fake_platform.h"

namespace zestivo {

/// A running engine with an empty scene, on a platform that lives in memory.
class EngineTest : public testing::Test, protected FakeMachine {
protected:
    static constexpr int kFramesPerSecond = 60;

    EngineTest();

    /// Ends the run as a killed process would, and begins a new one on the same store and folder.
    void restart();

    /// Builds an object at the top of the scene and wakes it.
    Handle<Object> build(std::string name, const Builder& builder);

    void step(int frames = 1);
    void wait(float seconds);

    // Each of these runs the frames that deliver it.
    void pressAt(Vec2 screenPoint);
    void dragTo(Vec2 screenPoint);
    void release();
    void tapAt(Vec2 screenPoint);
    /// Taps the middle of an object, in the world or on a canvas.
    void tap(const Object& object);

    static Vec2 screenPointOf(const Object& object);

    std::unique_ptr<Engine> engine;
};

} // namespace zestivo
