/*
 * Publishes the app's configuration component and settles which ad identifiers this run uses. The
 * constructor copies the built-in values from the settings; waking then reads the preferences with
 * those values as fallbacks, and hands the resulting key to the ad network callback if there is
 * one. When keepFirstCopy returns false, waking ends before it touches a preference or the
 * callback. Quitting updates the stored play state.
 */
#include "data/game_data_universal_plugin.h"

#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"

namespace zestivo {

GameDataUniversalPlugin::GameDataUniversalPlugin(StartAdNetwork startAdNetwork)
    : kEngineAdID(settings().engineAdId),
      kAppLovinID(settings().adNetworkKey),
      kadmobAppID(settings().spareAdAppId),
      kAdmobInterstitialID(settings().spareAdInterstitialId),
      kadmobRewardedID(settings().spareAdRewardedId),
      packageURL(settings().storePageUrl()),
      facebookUrl(settings().socialPageUrl),
      startAdNetwork_(std::move(startAdNetwork)) {}

void GameDataUniversalPlugin::onWake() {
    if (!keepFirstCopy(Instance, *this)) {
        return;
    }
    keepAcrossScenes(object());
    keepScreenAwake(true);
    SharedPreferences::GameTitle.set("Zestivo");
    engineAdID = SharedPreferences::EngineAdService_ID.get(kEngineAdID);
    applovinSDKKey = SharedPreferences::AppLovin_ID.get(kAppLovinID);
    if (startAdNetwork_) {
        startAdNetwork_(applovinSDKKey);
    }
    SharedPreferences::packageURL.set(packageURL);
}

void GameDataUniversalPlugin::onAppQuit() {
    // The count stops rising here: a stored 3 becomes 4, while 4 or more is left as it is.
    constexpr int kMostQuitsCounted = 4;
    SharedPreferences::FBPoupatStart.set(false);
    if (SharedPreferences::PlayCount.get() < kMostQuitsCounted) {
        SharedPreferences::PlayCount.add(1);
    }
    logInfo("Play Count: {}", SharedPreferences::PlayCount.get());
}

} // namespace zestivo
