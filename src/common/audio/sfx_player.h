#pragma once

#include <vector>

#include "engine/system/audio.h"

namespace zestivo {

/// Lets a clip's events play sounds on the audio source of its object.
class SfxPlayer final : public Component {
public:
    std::vector<Sound> Sfx;

    void playSfx(int index) { playOn(*object().get<AudioSource>(), Sfx.at(index)); }

    /// Puts the sound into the source, and starts it unless the source is playing.
    static void playOn(AudioSource& source, Sound sound) {
        source.clip = sound;
        if (!source.isPlaying()) {
            source.play();
        }
    }
};

} // namespace zestivo
