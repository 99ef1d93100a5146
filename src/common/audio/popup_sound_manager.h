#pragma once

#include "engine/system/audio.h"

namespace zestivo {

/// Plays the clip of its object's audio source when a popup opens. Each scene has its own.
class PopupSoundManager final : public Component {
public:
    static inline Published<PopupSoundManager> instance;

    /// Silent while the sound is still playing, so popups that open together are heard once.
    static void PlayPopupEffect();

private:
    void onWake() override;
};

} // namespace zestivo
