#pragma once

#include <array>
#include <functional>

#include "common/choice.h"
#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;
class Text;

/// Runs the world screen, on whose object it sits: the road from a restaurant to a level, the menu's buttons,
/// and the one popup that may follow a return from a level.
class StartManager final : public Component, public Choice {
public:
    static inline Published<StartManager> instance;

    /// The states of the side menu's animator.
    static constexpr const char* kMenuUnfolds = "SettingBtnAnim";
    static constexpr const char* kMenuFolds = "DisableBtns";

    /// A button whose picture shows whether something is off or on.
    struct Toggle {
        Handle<Image> image;
        Sprite off;
        Sprite on;

        void show(bool isOff) const;
    };

    // The world screen's popups, all hidden at first
    Handle<Object> levelsPopup;
    Handle<Object> levelInfoPopup;
    Handle<Object> madelInfoPopup;
    Handle<Object> congratsPopup;
    Handle<Object> upgradeKitchenPopup;
    Handle<Object> dailyRewardPopup;
    Handle<Object> privacyPopup;
    /// Shows the store on a tab.
    std::function<void(int)> showStore;
    std::function<void()> showAchievements;

    Handle<Object> mainMenu;
    Handle<Object> cloudHolder;
    Handle<Object> loadingSplash;
    /// Parses the chosen level's targets whenever it is enabled.
    Handle<Component> targetHandler;

    Handle<Text> medalTxt;
    /// The side menu.
    Handle<Object> settingsBtn;
    float waittimeforsetting = 5;
    Handle<Object> dailyRewardBadge;
    /// The badge of the achievements button, and its companion on the folded menu.
    std::array<Handle<Object>, 2> AchievementIndication;
    std::function<int()> collectableAchievements;
    Toggle soundToggle;
    Toggle musicToggle;
    Sound ButtonPressed;

    // From a restaurant to a level

    /// Chooses the latest unlocked restaurant and redraws the key bar.
    void SetKeysBar();
    void OpenKeyInfoPopup();
    /// These two take an unlock index; the second opens the level list.
    static void chooseRestaurant(int resIndex);
    void OpenSelectedRestaurant(int resIndex);
    /// Takes a level within the chosen restaurant.
    void SelectedLevel(int currentLevel);
    void ConfirmStartButtonPressed();

    // Menu and popups

    void SettingButtonClicked();
    void DailyRewardBtnPressed();
    void ShowAchievementsWindow();
    void StoreBtnClicked();
    void OpenSpecificStore(int id);
    void KitchenUpgradesClicked();
    /// Slides the kitchen upgrades away.
    void BackClicked();
    void ConfirmCrossButtonPressed();
    void HomeBtnClicked();
    void SoundController();
    void MusicController();
    void PlayButtonSound();

private:
    void onWake() override;
    void onEnable() override;
    void onFirstFrame() override;
    void onFrame() override;

    static void show(const Handle<Object>& popup);
    Routine FallingAnimExtened();
    bool ShowAchievementTutorial();

    void showSoundSettings();
    Routine HideSideBtns();
    Routine HideKitchenUpgradePop();
    Routine DisableClouds();

    RoutineHandle menuTimer_;
};

} // namespace zestivo
