#pragma once

#include "engine/system/audio.h"
#include "level/set_active.h"

// How the drinks, side orders and dressings answer the player. A scene may leave any of their parts unset.

namespace zestivo {

/// Tips a bottle or rattles a cooker that has just been used.
void jiggle(Object& station);

/// Plays the source's clip from its start, cutting off the last play.
void replay(Handle<AudioSource> source);
/// Keeps the source's clip looping, or silent.
void setLooping(Handle<AudioSource> source, bool looping);

} // namespace zestivo
