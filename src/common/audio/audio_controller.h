#pragma once

#include <array>

#include "engine/system/audio.h"

namespace zestivo {

/// Keeps the present screen's tune looping and plays the stations' effects at the player's volume.
/// The first copy lasts the whole run. Its operations are class-wide, and work in a scene that has no copy.
class AudioController final : public Component {
public:
    /// A level plays the track of its restaurant's number, so restaurant 6 shares the world screen's.
    enum CurrentSoundScene {
        Restaurant0,
        Restaurant1,
        Restaurant2,
        Restaurant3,
        Restaurant4,
        Restaurant5,
        GameStart,
        Restaurant7,
        Restaurant8,
        kTrackCount,
    };

    static inline Published<AudioController> Instance;
    static inline RunLocal<int> currentSoundScene{GameStart};

    std::array<Handle<AudioSource>, kTrackCount> sceneBackgroundSounds;

    /// These two leave a source that is already playing alone.
    static void PlayEffect(AudioSource& effect);
    static void PlayEffectInLoop(AudioSource& effect);
    static void StopEffect(AudioSource& effect);

    static void SetBackgroundMusicVolumn(float volumn);
    static void SetEffectsVolumn(float volumn);
    /// Starts that track in place of the others, unless it is playing or the music is off.
    static void PlaySound(int soundIndex);
    static void StopAllSounds();

    /// Undoes the muting of a pause or a video, unless the player has switched the sound off.
    static void restoreListenerVolume();

private:
    void onWake() override;
    void onFrame() override;
};

} // namespace zestivo
