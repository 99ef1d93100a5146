#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;

/// The popup that sells boosters for gems, and gives gems and coins for watching a video.
class StoreManager final : public Component {
public:
    static constexpr int kBoostersTab = 1;
    static constexpr int kGemsTab = 2;
    static constexpr int kCoinsTab = 3;
    // The free videos
    static constexpr int kFreeCoins = 1;
    static constexpr int kFreeGems = 2;
    /// How long the store and the popups that lead to it take to close.
    static constexpr float kCloseSeconds = 0.8f;
    static constexpr const char* kNotEnoughGemsTemplate = "NotEnoughGems";

    struct Tab {
        int id;
        Handle<Image> sideBtn;
        Handle<Object> panel;
    };

    std::vector<Tab> tabs;
    Sprite selectedSideBtn;
    Sprite otherSideBtn;
    Sound ButtonPressed;
    /// Celebrates a purchase; takes the name of the booster's button.
    std::function<void(std::string_view)> onBought;

    /// Opens the store on a tab.
    void show(int storeid);
    void OpenSelectedStore(int storeid);
    void ShowRewardedAd(int freeBtn);
    /// Takes "B1", "B2", "B3", "B6" or "B7".
    void BuyBoosters(std::string_view btnName);
    void OpenBoosterInfoPopup(int boosterID);
    void onCloseBtn();
    void playButtonSound() const;

private:
    void onEnable() override;
    Handle<Object> openOverStore(std::string_view templatePath);
};

} // namespace zestivo
