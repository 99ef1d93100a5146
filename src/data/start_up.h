#pragma once

#include "data/game_data_universal_plugin.h"

namespace zestivo {

/// Adds the app configuration, the game tables, the download and the seven readers to the start scene. Call
/// it before adding anything that reads them when it wakes.
void addGameData(Object& root, GameDataUniversalPlugin::StartAdNetwork startAdNetwork = {});

/// Every reader has raised its `isListUpdated`.
bool isLevelDataReady();

/// For tests and tools that skip the start scene: takes the level data that ships with the game, at once and
/// without files or network, and fills every table for the selected restaurant and level.
void loadDefaultGameData();

} // namespace zestivo
