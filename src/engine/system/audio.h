#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

/// Plays sounds for an object. When it is disabled its clip stops and its one-shots ring out. What counts as
/// playing follows the engine's real-time clock and not the device, so a run is the same with and without
/// sound.
class AudioSource final : public Component {
public:
    explicit AudioSource(Sound initialClip = {}) : clip(initialClip) {}

    /// What the next play() plays.
    Sound clip;
    bool playsWhenEnabled = false;

    /// From the start, or from where pause() held the same clip.
    void play();
    /// Plays over whatever else the source is playing.
    void playOneShot(Sound sound, float volumeScale = 1);
    void pause();
    void stop();
    /// Counts one-shots too.
    bool isPlaying() const;

    bool loops() const { return loops_; }
    void setLoop(bool loops);
    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    /// One sound on its way through the speaker.
    struct Voice {
        int id = 0;
        Sound sound;
        double begunAt = 0;

        bool isWithinItsLength() const;
    };

    void onEnable() override;
    void onDisable() override;
    bool isSounding() const;
    bool canPlay() const;
    void stopClip();

    Voice voice_;
    std::vector<Voice> oneShots_;
    double pausedAt_ = 0;
    float volume_ = 1;
    bool loops_ = false;
    bool paused_ = false;
};

/// Plays a sound that belongs to no object, and so is heard to its end.
void playSound(Sound sound, float volume = 1);

/// Scales everything that is heard.
float listenerVolume();
void setListenerVolume(float volume);

} // namespace zestivo
