/*
 * Serves a request for a rewarded video from one of two ad services, which take turns at being
 * asked first, and pays when the video is reported as watched. A request stores its callback,
 * tries one service, then the other, and opens a popup when neither has a video. The engine's
 * answer arrives in AdFinished, the network's as texts in onAppLovinEventReceived, and both lead
 * to RewardPlayer. Flags raised before a video is shown and lowered by the answer keep the payment
 * single. The reward type and the turn live in SharedPreferences, the callback and flags in
 * Instance.
 */
#include "services/ads/ads_monetization.h"

#include "common/audio/audio_controller.h"
#include "common/popups/popup.h"
#include "data/game_data_universal_plugin.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/system/web.h"
#include "engine/widgets/button.h"
#include "services/outside/outside.h"

namespace zestivo {

using analytics::AdPlacement;
using analytics::AdShownAs;
using analytics::AdSource;

namespace {

constexpr float kNoVideoCloseSeconds = 0.8f;
constexpr float kLifeFeedbackSeconds = 1.3f;

Handle<Object> createOnCanvas(std::string_view templatePath) {
    const Handle<Object> canvas = findObject("Canvas");
    return canvas ? loadTemplate(templatePath).create(*canvas) : nullptr;
}

} // namespace

void AdsMonetization::onWake() {
    if (keepFirstCopy(Instance, *this)) {
        keepAcrossScenes(object());
        internetAwailable_ = isInternetReachable();
    }
}

void AdsMonetization::onFirstFrame() {
    // The connection is looked at once, on waking. After an offline start nothing is prepared
    // here, and the services are set up by later requests instead. A copy that was not kept leaves
    // the flag false and so does nothing either.
    if (internetAwailable_) {
        CacheEngineAds();
        listenToNetwork();
    }
}

void AdsMonetization::CacheEngineAds() {
    EngineAdService& service = *outside().engineAds;
    if (!service.isSupported() || service.isStarted()) {
        logInfo("Platform not supported : {} {}", service.isSupported(), service.isStarted());
        return;
    }
    const Handle<GameDataUniversalPlugin> app = *GameDataUniversalPlugin::Instance;
    // The id held by the plugin object wins, and the one in the settings serves when that object
    // is absent.
    service.start(app ? app->engineAdID : settings().engineAdId, /*testMode=*/false);
}

void AdsMonetization::CacheApplovinRewardedAds() {
    if (Instance && !outside().adNetwork->hasVideo()) {
        Instance->listenToNetwork();
        outside().adNetwork->loadVideo();
    }
}

void AdsMonetization::listenToNetwork() {
    outside().adNetwork->reportTo(callTo(*this, &AdsMonetization::onAppLovinEventReceived));
}

void AdsMonetization::showVideoFor(std::string_view rewardType, std::function<void()> action) {
    // Stored before the request, because RewardPlayer reads the type back only after the video has
    // been watched.
    SharedPreferences::RewardType.set(rewardType);
    ShowRewardedAds(std::move(action));
}

void AdsMonetization::ShowRewardedAds(std::function<void()> action) {
    if (Instance) {
        // Replaced on every request, even by an empty function, so an action from an earlier
        // request is not run for this video.
        Instance->rewardedCallBack_ = std::move(action);
        CacheEngineAds();
        Instance->showFromEitherService();
    }
}

void AdsMonetization::showFromEitherService() {
    // A stored 0 gives the engine the first try, and other values give it to the network. The turn
    // passes on whoever served: at 0 with no engine video, the network's is reported as BackUp,
    // the counter becomes 1, and the next request asks the network first.
    const bool isEnginesTurn = SharedPreferences::RewardedAdsCounter.get() == 0;
    const AdSource first = isEnginesTurn ? AdSource::Engine : AdSource::Network;
    const AdSource second = isEnginesTurn ? AdSource::Network : AdSource::Engine;
    if (showFrom(first)) {
        FaceBookAnalytics::FBAnalyticsAdsInfo(AdPlacement::Rewarded, first, AdShownAs::Main);
    } else if (showFrom(second)) {
        FaceBookAnalytics::FBAnalyticsAdsInfo(AdPlacement::Rewarded, second, AdShownAs::BackUp);
    } else {
        FaceBookAnalytics::FBAnalyticsAdsInfo(AdPlacement::Rewarded, AdSource::None, AdShownAs::NoAd);
        openNoVideoPopup();
    }
    SharedPreferences::RewardedAdsCounter.set(isEnginesTurn ? 1 : 0);
}

bool AdsMonetization::showFrom(AdSource source) {
    return source == AdSource::Engine ? ShowRewardedEngineAds() : ShowApplovinRewardedAds();
}

bool AdsMonetization::ShowApplovinRewardedAds() {
    if (!outside().adNetwork->hasVideo()) {
        // Asks for a video that a later request can use. This request gets false, so the caller
        // moves on to the other service.
        CacheApplovinRewardedAds();
        return false;
    }
    // Without a listener, nothing would pay for the video or bring the sound back.
    listenToNetwork();
    // Raised before showVideo, so that an approval reported during that call still finds it.
    networkVideoUnpaid_ = true;
    setListenerVolume(0);
    outside().adNetwork->showVideo();
    return true;
}

bool AdsMonetization::ShowRewardedEngineAds() {
    EngineAdService& service = *outside().engineAds;
    const bool isReady = service.hasVideo(EngineAdService::kRewardedPlacement);
    if (isReady) {
        // Raised before show for the same reason: AdFinished ignores an answer that finds the flag
        // down.
        engineVideoUnanswered_ = true;
        service.show(EngineAdService::kRewardedPlacement, callTo(*this, &AdsMonetization::AdFinished));
    }
    FaceBookAnalytics::FBAnalyticsAdsInfo(AdPlacement::GameWin, AdSource::Engine,
                                          isReady ? AdShownAs::Main : AdShownAs::BackUp);
    CacheEngineAds();
    return isReady;
}

void AdsMonetization::openNoVideoPopup() {
    // The previous popup goes first, since the handle is about to be overwritten and two popups
    // would otherwise lie on top of each other.
    if (noAdsAwailable_) {
        noAdsAwailable_->destroyNow();
    }
    noAdsAwailable_ = createOnCanvas("NoAdsAwailable");
    if (noAdsAwailable_) {
        noAdsAwailable_->find("Bg/OkBtn")->get<Button>()->onClick =
            callTo(*this, &AdsMonetization::CloseNoVideoPopup);
    }
}

void AdsMonetization::CloseNoVideoPopup() {
    if (noAdsAwailable_) {
        noAdsAwailable_->get<Popup>()->close(kNoVideoCloseSeconds);
    }
}

void AdsMonetization::AdFinished(VideoResult result) {
    // The exchange lowers the flag whatever the result, so a skipped video uses up its one answer
    // and a later Finished pays nothing.
    if (std::exchange(engineVideoUnanswered_, false) && result == VideoResult::Finished) {
        RewardPlayer();
        RewardFeedBackAfterAddClose();
    }
}

void AdsMonetization::onAppLovinEventReceived(const std::string& ev) {
    logInfo("This is the applovin callback reciver: {}", ev);
    // The words are searched for anywhere in the text and the first match wins, so the order of
    // the branches decides for a text that holds more than one.
    const auto says = [&ev](const char* word) { return ev.find(word) != std::string::npos; };
    if (says(AdNetwork::kApproved)) {
        if (std::exchange(networkVideoUnpaid_, false)) {
            RewardPlayer();
            networkVideoPaid_ = true;
        }
    } else if (says(AdNetwork::kLoadFailed)) {
        logInfo("A rewarded video failed to load.");
    } else if (says(AdNetwork::kVideoClosed)) {
        // Approval pays at once, but the picture waits until the video has closed and the game can
        // be seen. networkVideoPaid_ carries that fact between the two events.
        if (std::exchange(networkVideoPaid_, false)) {
            RewardFeedBackAfterAddClose();
        }
        AudioController::restoreListenerVolume();
        outside().adNetwork->loadVideo();
    } else if (says(AdNetwork::kClosed)) {
        AudioController::restoreListenerVolume();
    }
}

void AdsMonetization::RewardPlayer() {
    // A copy, because the callback may ask for another video.
    if (const std::function<void()> callback = rewardedCallBack_) {
        callback();
    }
    const std::string_view type = SharedPreferences::RewardType.get();
    // A stored "coin" adds 50 coins, while "gems" and "Freeze" both add 1 diamond. A life depends
    // on addLife being set, and an unknown type pays nothing beyond the callback.
    if (type == video_reward::kCoins) {
        SharedPreferences::coinsCount.add(video_reward::kCoinsPaid);
    } else if (type == video_reward::kGems || type == video_reward::kFreeze) {
        SharedPreferences::diamondsCount.add(video_reward::kGemsPaid);
    } else if (type == video_reward::kLife && addLife) {
        addLife();
    }
}

void AdsMonetization::RewardFeedBackAfterAddClose() {
    if (SharedPreferences::RewardType.get() != video_reward::kLife) {
        return;
    }
    if (const Handle<Object> picture = createOnCanvas("LifeCongImg")) {
        picture->destroyAfter(kLifeFeedbackSeconds);
    }
}

} // namespace zestivo
