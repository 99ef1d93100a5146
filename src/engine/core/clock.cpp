/*
 * Keeps the run's game time and real time side by side. advanceClock() moves both on once per
 * frame, and the readers return what it stored, so the values hold still within a frame. Scene
 * time and fixed steps are measured against game time, so they stop when the scale is 0.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/run_local.h"
#include "engine/frame_steps.h"

namespace zestivo {
namespace {

constexpr int kDefaultFrameRate = 60;

struct ClockState {
    double game = 0;
    double real = 0;
    double sceneLoadedAt = 0;
    double lastFixedStepAt = 0;
    float gameFrame = 0;
    float realFrame = 0;
    float scale = 1;
    long frame = 0;
    int frameRate = kDefaultFrameRate;
};

RunLocal<ClockState> state;

} // namespace

float frameSeconds(Clock clock) {
    return clock == Clock::Game ? state->gameFrame : state->realFrame;
}

double runSeconds(Clock clock) {
    return clock == Clock::Game ? state->game : state->real;
}

float sceneSeconds() {
    return static_cast<float>(state->game - state->sceneLoadedAt);
}

long frameNumber() {
    return state->frame;
}

float timeScale() {
    return state->scale;
}

void setTimeScale(float scale) {
    // A negative scale would run game time backwards.
    state->scale = std::max(scale, 0.f);
}

int targetFrameRate() {
    return state->frameRate;
}

void setTargetFrameRate(int framesPerSecond) {
    state->frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

void steps::advanceClock(double realSeconds) {
    const double gameSeconds = realSeconds * state->scale;
    state->real += realSeconds;
    state->game += gameSeconds;
    state->realFrame = static_cast<float>(realSeconds);
    state->gameFrame = static_cast<float>(gameSeconds);
    ++state->frame;
}

void steps::restartSceneClock() {
    state->sceneLoadedAt = state->game;
}

bool steps::takeFixedStep() {
    // Each call takes at most one step and carries the remainder over. With 0.05 seconds
    // outstanding, two calls return true, the third returns false, and about 0.01 stays for later
    // frames.
    if (state->game - state->lastFixedStepAt < kFixedStepSeconds) {
        return false;
    }
    state->lastFixedStepAt += kFixedStepSeconds;
    return true;
}

} // namespace zestivo
