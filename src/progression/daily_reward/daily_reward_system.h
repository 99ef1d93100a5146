#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"
#include "progression/daily_reward/daily_rewards.h"

namespace zestivo {

class Button;
class Image;
class Text;

/// The popup that shows the ten daily rewards and pays today's. While that waits, claiming is the only way
/// out.
class DailyRewardSystem final : public Component {
public:
    /// One day's card.
    struct Day {
        Handle<Button> button;
        /// Shown while its reward can be claimed.
        Handle<Object> dueLook;
        Handle<Object> claimedLook;
        /// Its reward, for RewardImage.
        Sprite picture;
    };

    std::vector<Day> days;
    /// By row of the booster table.
    std::vector<Sprite> boosterPictures;

    Handle<Text> rewardDiscription;
    Handle<Image> RewardImage;
    Handle<Object> claimNow;
    /// Takes the place of the claim button.
    Handle<Object> comeBackNote;
    Handle<Object> closeBtn;
    /// Shown while the device's date is in doubt; it opens the info panel.
    Handle<Object> warningBtn;
    Handle<Object> dailyRewardInfo;
    Handle<Object> coinPopimage;
    Handle<Object> gemPopImage;
    Sound CoinCollectSound;
    std::function<void()> onClaimed;

    void ClamButtonPressed();
    void OnCloseBtnPressed();
    void openDailyRewardInfo();
    void CloseDailyRewardInfo();

private:
    void onEnable() override;
    void onFrame() override;

    void GiveRewardOfTheDay(int day);
    void SetDailyRewardDetails();

    RewardStreak shown_;
};

} // namespace zestivo
