#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace zestivo {

class AudioSource;

/// Turns the story's pages. Its object's animation stops at each of them for as long as the text takes to
/// read, or until Next is pressed; Next on the last page leads into the first level.
class StoryTextTyping final : public Component {
public:
    static constexpr int kPages = 4;
    static constexpr const char* kSceneName = "StoryBoard";

    /// The seconds that a page stays for each character of its text.
    float letterPause = 1;
    std::array<std::string, kPages> alltext;
    Handle<Object> loadingScreen;
    /// The second is the hospital page's, and the first serves the others.
    Handle<Object> nextBtn1;
    Handle<Object> nextBtn2;
    /// The third page, whose own animator and audio source wait to be switched on.
    Handle<Object> story3Anim;
    Handle<AudioSource> skipAudioSource;

    // Events of the main animation
    void PauseAnimation();
    void SetStory3Animation();

    void NextBtnIsPressed();

private:
    void onWake() override;
    void StartTypingText();
    Routine showPage();
    void runOn();
    void finish();

    /// The stops reached so far, which is the number of the page that shows.
    int stopingCounter_ = 0;
    RoutineHandle page_;
};

} // namespace zestivo
