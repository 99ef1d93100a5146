#pragma once

#include <string>

#include "engine/scene/object.h"

namespace zestivo {

/// The templates of the house clip, the sign-in dialog, the video popups and the rating prompt.
void registerServiceTemplates();

/// For addGameData().
void startAdNetwork(const std::string& sdkKey);

/// The managers of videos, login, the leaderboard, notifications and rating. They come after the game's data.
void addStartServices(Object& root);
/// What a level needs of them, for a run that opens one without passing through the start scene.
void addLevelServices(Object& root);

} // namespace zestivo
