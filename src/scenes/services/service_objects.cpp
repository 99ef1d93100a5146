/*
 * Connects the game to its ads, login, leaderboard, notifications and rating. One part registers
 * templates under the names by which they are later created; the other adds manager objects to a
 * scene and gives some of them callbacks into lives and saved data. The start scene gets the full
 * set, while a level gets only the ad manager.
 */
#include "scenes/services/service_objects.h"

#include "common/popups/popup.h"
#include "data/shared_preferences.h"
#include "engine/scene/templates.h"
#include "progression/lives/init_script.h"
#include "progression/time/date_text.h"
#include "scenes/kit/widgets.h"
#include "scenes/services/house_clip_screen.h"
#include "scenes/services/profile_popup.h"
#include "scenes/services/rating_popup.h"
#include "scenes/services/video_popups.h"
#include "services/ads/show_ads_script.h"
#include "services/leaderboard/leaderboard.h"
#include "services/notifications/my_local_notifications.h"
#include "services/outside/outside.h"
#include "services/rating/sbr_controller.h"
#include "services/social/fb_lsi_script.h"
#include "services/stand_ins/house_clip.h"
#include "services/stand_ins/local_profile.h"

namespace zestivo {
namespace {

/// Over the game's canvases, and under the notices.
constexpr int kServiceScreenOrder = 90;

/// A template that lies over the whole game on a canvas of its own.
Builder overTheGame(void (*build)(Object& root, Object& canvas)) {
    // The canvas is made anew each time the template is built, and the builder gets both it and
    // the root.
    return [build](Object& root) { build(root, addCanvas(root, "Screen", kServiceScreenOrder)); };
}

// The flag is set after building because the builder is what adds the Popup component. Only
// builders that do so may be passed in.
Builder destroyedWhenClosed(void (*buildPopup)(Object& root)) {
    return [buildPopup](Object& root) {
        buildPopup(root);
        root.get<Popup>()->destroysWhenClosed = true;
    };
}

void addAdManager(Object& root) {
    // The ad manager pays a life through this callback, so it needs no knowledge of the lives
    // system.
    root.addChild("AdsMonatization").add<AdsMonetization>().addLife = [] { InitScript::AddLife(1); };
}

void addNotifications(Object& root) {
    Object& object = root.addChild("Notifications");
    // Both callbacks read the current state whenever they are called: whether a lives holder
    // exists now, and the reward date as it is stored at that moment.
    object.add<LifeNotification>().hasLivesHolder = [] { return static_cast<bool>(InitScript::Instance); };
    object.add<MyLocalNotifications>().nextRewardDate = [] {
        return parseDateText(SharedPreferences::DateForNextReward.get());
    };
}

// Keeps a hidden prompt ready below the controller. It uses the same builder as the
// "Sbr_RatePopUp" template, but without the flag that destroys it on closing.
void addRatingHolder(Object& root) {
    Object& object = root.addChild("SbrController");
    Object& popup = addHidden(addCanvas(object, "Screen", kServiceScreenOrder), "RateUsPopUp");
    buildRatingPopup(popup);
    object.add<SbrController>().rateUsPopUp = popup;
}

} // namespace

void registerServiceTemplates() {
    aliasAsset(LocalProfile::kPicture, "icons/avatar");
    registerTemplate(HouseClip::kTemplate, overTheGame(buildHouseClip));
    registerTemplate(LocalProfile::kDialog, overTheGame(buildSignInDialog));
    registerTemplate("NoAdsAwailable", destroyedWhenClosed(buildNoVideoPopup));
    // Registered as it is, since this builder adds no Popup that could be closed.
    registerTemplate("LifeCongImg", buildLifeGained);
    registerTemplate("Sbr_RatePopUp", destroyedWhenClosed(buildRatingPopup));
}

void startAdNetwork(const std::string& sdkKey) {
    outside().adNetwork->start(sdkKey);
}

void addStartServices(Object& root) {
    addAdManager(root);
    root.addChild("StartUpAds").add<ShowAdsScript>();
    root.addChild("SocialLogin").add<Fb_LSI_Script>().rewardSound = loadSound("sounds/reward");
    root.addChild("Leaderboard").add<Leaderboard>();
    addNotifications(root);
    addRatingHolder(root);
}

void addLevelServices(Object& root) {
    addAdManager(root);
}

} // namespace zestivo
