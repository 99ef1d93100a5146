#pragma once

#include <SDL_mixer.h>

#include <map>

#include "engine/platform.h"
#include "platform/sdl.h"

namespace zestivo {

class AssetFolder;

/// Sound through SDL_mixer; without a device it is silent. Effects are held in memory and mixed. Tunes are
/// streamed, so only one is heard: the newest that is not paused.
class MixerSpeaker final : public Speaker {
public:
    explicit MixerSpeaker(const AssetFolder& assets) : assets_(assets) {}
    ~MixerSpeaker() override;

    void play(int voice, Sound sound, float volume, bool loops) override;
    void stop(int voice) override;
    void setPaused(int voice, bool paused) override;
    void setVolume(int voice, float volume) override;
    void setLoop(int voice, bool loops) override;
    void setListenerVolume(float volume) override { listenerVolume_ = volume; }

    /// Makes the device follow the calls above; once a frame. The first opens the device.
    void update(double realSeconds);
    /// Holds everything until the next update().
    void suspend();
    void releaseUnusedSounds();

private:
    static constexpr int kNoChannel = -1;

    struct Voice {
        Sound sound;
        float volume = 1;
        bool loops = false;
        bool paused = false;
        bool begun = false;
        bool begunAsLoop = false;
        /// Within the present round of a loop.
        double secondsPlayed = 0;
        int channel = kNoChannel;
    };

    enum class DeviceState { Untried, Open, Missing };

    void openDevice();
    void advance(double seconds);
    void updateEffect(Voice& voice);
    void updateTune();
    void startTune(Voice& voice);
    Voice* find(int voice);
    Mix_Chunk* effectOf(Sound sound);
    int mixerVolume(const Voice& voice) const;

    const AssetFolder& assets_;
    DeviceState device_ = DeviceState::Untried;
    float listenerVolume_ = 1;
    std::map<int, Voice> voices_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> tune_;
    const Voice* tuneVoice_ = nullptr;
};

} // namespace zestivo
