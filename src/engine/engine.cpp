/*
 * Runs the game one frame at a time. The constructor takes the single platform slot, starts a new
 * run, loads preferences, seeds chance and opens the stage, and the destructor gives the slot
 * back. frame() calls the steps in a fixed order: scene changes, clock and input, component
 * callbacks, routines and animation, drawing, then clean-up. Pointer and key calls only queue
 * events for it, whereas focus, pause and quit call the components directly.
 */
#include "engine/engine.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/display/camera.h"
#include "engine/frame_steps.h"
#include "engine/platform.h"
#include "engine/scene/rosters.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"

namespace zestivo {
namespace {

/// Below one second, so that a countdown never skips a number after a stall.
constexpr double kLongestFrameSeconds = 1.0 / 3;

// Doubles as the mark that an engine exists: platform() throws while it is empty, and a second
// Engine throws while it is full.
std::optional<Platform> runningPlatform;

using Input = steps::InputEvent::Kind;

} // namespace

Platform& platform() {
    if (!runningPlatform) {
        throw std::logic_error("no engine is running");
    }
    return *runningPlatform;
}

Engine::Engine(const Platform& platform, std::uint64_t seed) {
    if (runningPlatform) {
        throw std::logic_error("an engine is already running");
    }
    // This alone resets all class-wide state: each RunLocal sees the new number at its next use
    // and goes back to its initial value. It has to precede anything that reads such state for
    // this run.
    ++currentRun;
    runningPlatform.emplace(platform);
    try {
        steps::loadPreferences();
    } catch (...) {
        // A constructor that throws gets no destructor call, so without this the slot would stay
        // taken and the next Engine would be refused.
        runningPlatform.reset();
        throw;
    }
    steps::seedChance(seed);
    stage().open();
}

Engine::~Engine() {
    steps::freeAllRoutines();
    stage().close();
    // The slot is emptied last, so platform() still answers while routines are freed and the stage
    // closes.
    runningPlatform.reset();
}

void Engine::frame(double realSeconds, Painter* painter) {
    steps::applySceneChanges();
    // A stall of 2 seconds advances the clock by a third of a second, and a negative duration by
    // nothing.
    steps::advanceClock(std::clamp(realSeconds, 0.0, kLongestFrameSeconds));
    steps::readInput();
    steps::pollWebRequests();
    // The number of fixed steps is not tied to the frame: the loop may run several times, or not
    // at all.
    while (steps::takeFixedStep()) {
        rosters().callFixedStep();
    }
    steps::deliverPointer();
    rosters().callFirstFrame();
    rosters().callFrame();
    steps::resumeRoutines();
    steps::advanceTweens();
    steps::advanceAnimators();
    rosters().callLateFrame();
    // Destroying comes before the drawing, but the memory goes only in freeDestroyed(), after the
    // end-of-frame routines have had their turn.
    stage().destroyPending();
    // A frame without a painter goes through all the other steps just the same.
    if (painter) {
        draw(*painter);
    }
    steps::resumeEndOfFrameRoutines();

    // After the drawing, so that a new scene is never seen before its first-frame callbacks have run.
    steps::applySceneChanges();
    steps::freeEndedRoutines();
    stage().freeDestroyed();
    steps::commitPreferences(false);
}

void Engine::draw(Painter& painter) const {
    steps::drawWorld(painter);
    steps::drawCanvases(painter);
}

void Engine::pointerDown(Vec2 point) {
    // Callers count y from the top, the queue from the bottom: a press at (0, 0) is queued as (0,
    // 750).
    steps::queueInput({.kind = Input::Down, .screenPoint = pictureToScreen(point)});
}

void Engine::pointerMove(Vec2 point) {
    steps::queueInput({.kind = Input::Move, .screenPoint = pictureToScreen(point)});
}

void Engine::pointerUp() {
    steps::queueInput({.kind = Input::Up});
}

void Engine::wheel(float notches) {
    steps::queueInput({.kind = Input::Wheel, .notches = notches});
}

void Engine::keyDown(std::string name) {
    steps::queueInput({.kind = Input::KeyDown, .key = std::move(name)});
}

void Engine::keyUp(std::string name) {
    steps::queueInput({.kind = Input::KeyUp, .key = std::move(name)});
}

void Engine::setFocused(bool focused) {
    Rosters::callAppFocus(focused);
    steps::commitPreferences(false);
}

void Engine::setPaused(bool paused) {
    Rosters::callAppPause(paused);
    // The save follows the callbacks, so that it includes what the components wrote in them.
    if (paused) {
        preferences::save();
    }
    steps::commitPreferences(paused);
}

void Engine::quit() {
    Rosters::callAppQuit();
    // The quit callbacks run first, while the objects still exist; saving waits until after the
    // destruction, so that anything written during it is kept too.
    stage().destroyEverything();
    preferences::save();
    steps::commitPreferences(true);
}

} // namespace zestivo
