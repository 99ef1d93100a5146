#pragma once

#include <array>

#include "engine/system/audio.h"

// The story's third page: the street of restaurants that the bank holds.

namespace zestivo {

/// Plays the sounds that the street's clip asks for.
class Story3Animation final : public Component {
public:
    Handle<AudioSource> myAudio;
    /// A restaurant appearing, and its being stamped.
    std::array<Sound, 2> MyAudioClips;

    void PlayAudioOnRestaurent() { play(MyAudioClips.front()); }
    void PlayPludgeSound() { play(MyAudioClips.back()); }

private:
    void play(Sound clip);
};

/// A pledged restaurant that answers its first tap with a jump and then a note.
class TapOnPledgedRes final : public Component {
public:
    bool isTappingAllowed = true;
    Handle<Object> BoxObject;

    void onTap() override;
};

} // namespace zestivo
