#pragma once

#include "engine/scene/object.h"

namespace zestivo {

class MainGameController;

/// What a kitchen, a tutorial or a popup needs of the level that it is added to.
struct LevelShell {
    MainGameController& controller;
    /// What is added to it lies over the level's own popups.
    Object& canvas;
    /// For the stations' rings, under everything else on the canvas.
    Object& timers;
    /// For the tutorials: over the bar along the top, and under the pause button and the popups.
    Object& tutorials;
    Object& pauseButton;
};

/// Adds all that the levels of every restaurant share: the controller, the seats, the bar along the top and
/// the popups. Call it first, and then add the room and its stations.
LevelShell addLevelShell(Object& root, int restaurant);

} // namespace zestivo
