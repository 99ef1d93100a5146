/*
 * Writes the remote configuration into the saved state from two tables, one for numbers and one
 * for texts. Each row ties a saved key to its name in the variant and to the value used when the
 * variant does not give one, so a new setting is a new row. getAdsInformation works from a
 * downloaded variant and writes every row; storeOfflineSettings runs when there is none and writes
 * just the rows that allow it.
 */
#include "data/remote/variant_settings.h"

#include "data/game_data_universal_plugin.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;

struct RemoteNumber {
    IntKey key;
    std::string_view remoteKey;
    // Also used when the variant has the key but its text is no sound integer.
    int whenAbsent;
    // Empty means that the saved number stays as it is offline.
    std::optional<int> offline;
};

constexpr RemoteNumber kRemoteNumbers[] = {
    {.key = Placement1Ads, .remoteKey = "Show_Pause_Ads", .whenAbsent = 1},
    {.key = Placement2Ads, .remoteKey = "Show_GameLose_Ads", .whenAbsent = 1},
    {.key = Placement3Ads, .remoteKey = "Show_G_Win_Ads", .whenAbsent = 1},
    {.key = RateCounter, .remoteKey = "rateCounter", .whenAbsent = 9, .offline = 5},
    {.key = AdsCounter, .remoteKey = "AdsPopUpCounter", .whenAbsent = 5, .offline = 7},
};

struct RemoteText {
    TextKey key;
    std::string_view remoteKey;
    std::string_view builtIn;
    // Keeps what an earlier variant stored, where other rows go back to builtIn.
    bool isKeptOffline = false;
};

// Built anew at each call, because the built-in values come from the app configuration's object,
// which must exist by then.
std::vector<RemoteText> remoteTexts() {
    const GameDataUniversalPlugin& app = **GameDataUniversalPlugin::Instance;
    return {
        {.key = AppLovin_ID, .remoteKey = "AL_ID", .builtIn = app.kAppLovinID},
        {.key = AdMobApp_ID, .remoteKey = "Admob_App_ID", .builtIn = app.kadmobAppID, .isKeptOffline = true},
        {.key = AdMobInterstitial_ID,
         .remoteKey = "Admob_Interstitial_ID",
         .builtIn = app.kAdmobInterstitialID},
        {.key = AdMobRewarded_ID,
         .remoteKey = "Admob_Rewarded_ID",
         .builtIn = app.kadmobRewardedID,
         .isKeptOffline = true},
        {.key = EngineAdService_ID, .remoteKey = "EngineAdService_ID", .builtIn = app.kEngineAdID},
        // A switch is stored as it comes, whatever it says.
        {.key = {ShowPolicyPopup.name}, .remoteKey = "Policypop", .builtIn = "NO"},
        {.key = {Rewarded_Rate_Ios.name}, .remoteKey = "Rewarded_Rate_IOS", .builtIn = "NO"},
        {.key = {CanRate.name}, .remoteKey = "CanRate_", .builtIn = "NO"},
    };
}

std::optional<std::string_view> lookUp(const PlistDictionary& variant, std::string_view remoteKey) {
    const std::optional<std::string_view> value = valueOf(variant, remoteKey);
    if (value) {
        logInfo("{} is in PLIST.", remoteKey);
    } else {
        logError("{} is not in PLIST or plist is null.", remoteKey);
    }
    return value;
}

} // namespace

void getAdsInformation(const PlistDictionary& variant) {
    for (const RemoteNumber& number : kRemoteNumbers) {
        const std::string_view text = lookUp(variant, number.remoteKey).value_or("");
        number.key.set(parseInteger(text).value_or(number.whenAbsent));
    }
    for (const RemoteText& text : remoteTexts()) {
        text.key.set(lookUp(variant, text.remoteKey).value_or(text.builtIn));
    }
    EmailPageLink.set(settings().feedbackUrl);
    // Set last, once the values are in place; the offline path leaves it alone.
    didSBRFinish.set(1);
}

void storeOfflineSettings() {
    // Offline, RateCounter becomes 5 and AdsCounter 7, not the 9 and 5 of a variant that lacks
    // them.
    for (const RemoteNumber& number : kRemoteNumbers) {
        if (number.offline) {
            number.key.set(*number.offline);
        }
    }
    for (const RemoteText& text : remoteTexts()) {
        if (!text.isKeptOffline) {
            text.key.set(text.builtIn);
        }
    }
    EmailPageLink.set(GameDataUniversalPlugin::Instance->packageURL);
}

} // namespace zestivo
