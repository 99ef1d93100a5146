#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Stops and mutes a level behind the pause popup, and resumes or quits it from there.
class PauseManager final : public Component {
public:
    /// Empty outside a level.
    static inline Published<PauseManager> Instance;

    Handle<Object> pausePopUp;
    bool isPaused = false;

    void PauseGame();
    /// Pauses without muting or reporting it.
    void PauseGameForTutorial();
    /// Hides the popup and resumes.
    void CrossPressed();
    void UnPauseGame();
    void QuitPressed();

private:
    void onWake() override;
    void onDestroy() override;
};

} // namespace zestivo
