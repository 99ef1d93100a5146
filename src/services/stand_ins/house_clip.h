#pragma once

#include <vector>

#include "engine/system/audio.h"
#include "services/borrowed_time.h"

namespace zestivo {

/// Runs the game's own advert, which stands in for both ad services' videos, and answers its ServiceScreen
/// with a yes at the end. Like a real video it stops the game and has the speaker to itself.
class HouseClip final : public Component {
public:
    static constexpr const char* kTemplate = "HouseClip";
    static constexpr float kSeconds = 5;

    Handle<AudioSource> jingle;
    Sound rewardSound;

private:
    struct HushedSource {
        Handle<AudioSource> source;
        float volume;
    };

    void onEnable() override;
    void onDisable() override;
    void hushTheGame();
    Routine run();

    BorrowedTime time_;
    std::vector<HushedSource> hushed_;
    float listenerVolumeFound_ = 1;
};

} // namespace zestivo
