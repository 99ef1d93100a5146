#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class Image;
class Text;

/// Runs the splash: fills the bar, waits for the level data and the time check, and offers the Play button.
/// It sits on the splash's animated object, whose parent is the whole splash.
class StartLoader final : public Component {
public:
    /// The state of the object's animator that brings up the Play button.
    static constexpr const char* kReady = "MainMenuEntered";

    /// The wait for the data has passed once in this run.
    static inline RunLocal<bool> loadedFirstTime;

    /// Half of the seconds that the bar takes.
    float loadingTime = 1;
    Handle<Image> loadingBar;
    Handle<Text> percent;
    Handle<Object> loadingObj;
    Handle<Object> crabPlate;
    Handle<Object> chefEyesClose;
    Handle<Object> playBtnHolder;
    Handle<Object> bottomBtnbar;
    Handle<Object> newrespopup;
    Handle<Object> cloudHolder;
    Handle<Object> worldScreen;

    // Events of the splash's clips
    void StartLoadingBar() { canStartLoading_ = true; }
    void DisableUiElements();
    void CheckForCrab();

    // Buttons
    void PlayBtnPressed();
    /// What Play does until the story has been seen to its end.
    void StoryBtnPressed();
    void RateBtnClicked();
    void LikeBtnClicked();

private:
    void onEnable() override;
    void onFrame() override;
    void showFill(float fill);
    Routine awaitData();
    void checkForNewRestaurant();
    Routine blink();
    Routine enterWorld();
    Routine enterStory();

    bool canStartLoading_ = false;
    bool canLoadScene_ = false;
    bool called_ = false;
};

} // namespace zestivo
