#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "services/ads/video_reward.h"
#include "services/analytics/facebook_analytics.h"
#include "services/outside/video_services.h"

namespace zestivo {

/// The one entry to video ads: it shows a rewarded video from whichever of the two services has one, and pays
/// for it. The first copy lasts the whole run. Its operations are class-wide, and safe without a copy.
class AdsMonetization final : public Component {
public:
    static inline Published<AdsMonetization> Instance;

    std::function<void()> addLife;

    /// Returns at once. When the video has been watched, `action` is called and then the reward that is
    /// stored under RewardType is paid.
    static void ShowRewardedAds(std::function<void()> action = {});
    /// Stores the reward type, one of video_reward's, and shows the video.
    static void showVideoFor(std::string_view rewardType, std::function<void()> action = {});
    /// For a screen that offers a video to call as it opens.
    static void CacheApplovinRewardedAds();
    /// Starts the engine ad service unless it is running.
    static void CacheEngineAds();

    // The ad points. They show no ad, and only record the opportunity.
    static void ShowPauseAds();
    static void ShowGameOverAds(analytics::AdPlacement placement = analytics::AdPlacement::GameLose);
    static void ShowAdsAtGameWin();

    void AdFinished(VideoResult result);
    void onAppLovinEventReceived(const std::string& ev);
    void CloseNoVideoPopup();

private:
    void onWake() override;
    void onFirstFrame() override;

    void showFromEitherService();
    bool showFrom(analytics::AdSource source);
    bool ShowApplovinRewardedAds();
    bool ShowRewardedEngineAds();
    void listenToNetwork();
    void openNoVideoPopup();
    void RewardPlayer();
    void RewardFeedBackAfterAddClose();

    std::function<void()> rewardedCallBack_;
    Handle<Object> noAdsAwailable_;
    bool internetAwailable_ = false;
    // A video pays once, however often its service says that it was watched.
    bool engineVideoUnanswered_ = false;
    bool networkVideoUnpaid_ = false;
    bool networkVideoPaid_ = false;
};

} // namespace zestivo
