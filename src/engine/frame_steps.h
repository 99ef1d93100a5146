#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace zestivo {
class Painter;
}

/// What each corner of the engine does for a frame. Only Engine calls these, and it decides their order.
namespace zestivo::steps {

void seedChance(std::uint64_t seed);
void loadPreferences();

void advanceClock(double realSeconds);
void restartSceneClock();
/// True as long as another fixed step is due in this frame.
bool takeFixedStep();

struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp };

    Kind kind;
    Vec2 screenPoint{0};
    float notches = 0;
    std::string key{};
};

void queueInput(InputEvent event);
void readInput();
void markPressOnWidget();
void deliverPointer();
void pollWebRequests();

void resumeRoutines();
void resumeEndOfFrameRoutines();
void freeEndedRoutines();
void freeAllRoutines();

void advanceTweens();
void advanceAnimators();

void drawWorld(Painter& painter);
void drawCanvases(Painter& painter);

void applySceneChanges();
/// After a failure it waits a while before it tries again, unless it `insists`.
void commitPreferences(bool insists);

} // namespace zestivo::steps
