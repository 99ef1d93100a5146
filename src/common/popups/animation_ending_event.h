#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Tells the result popups' buttons and the rating step that a popup has finished opening.
class AnimationEndingEvent final : public Component {
public:
    /// One flag for the whole game: any of these components clears it as it wakes.
    static inline RunLocal<bool> isanimationFinished;

    void OnAnimationFinishedPlaying() { isanimationFinished = true; }

private:
    void onWake() override { isanimationFinished = false; }
};

} // namespace zestivo
