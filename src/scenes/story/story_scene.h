#pragma once

namespace zestivo {

/// Registers "StoryBoard": the four pages that a new player sees before the first level.
void registerStoryScene();

} // namespace zestivo
