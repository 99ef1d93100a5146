/*
 * Carries the player's social login from start-up to logout. The first copy starts the network in
 * onWake, or takes over the state of one that already runs. FBlogin leads through AuthCallBack to
 * welcomePlayer, which pays the reward, and then to a redraw of the menu. Answers come through
 * callbacks, so other classes read IsLoggedIn, ProfileName and ProfilePic for what is known so
 * far.
 */
#include "services/social/fb_lsi_script.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/system/audio.h"
#include "services/analytics/facebook_analytics.h"
#include "services/outside/outside.h"
#include "services/social/facebook_menus_handler.h"

namespace zestivo {
namespace {

constexpr const char* kShareTitle = "Am i uploading";
constexpr const char* kAchievementShareTitle = "this is achivement Message for facebook";
constexpr const char* kShareDescription = "this is where you write your message";

SocialNetwork& network() {
    return *outside().social;
}

void ShareCallback(const SocialAnswer& result) {
    if (result.cancelled) {
        logInfo("Share Cancelled");
    } else if (!result.error.empty()) {
        logInfo("Error on share!");
    } else if (!result.entries.empty()) {
        logInfo("Success on share");
    }
}

} // namespace

void Fb_LSI_Script::onWake() {
    if (keepFirstCopy(instance, *this)) {
        keepAcrossScenes(object());
        InitFB();
    }
}

void Fb_LSI_Script::InitFB() {
    // The network may already be running when this copy wakes; the sign-in state is then read
    // directly instead of through SetInit.
    if (network().isStarted()) {
        IsLoggedIn = network().isSignedIn();
        network().reportActivation();
    } else {
        network().start(callTo(*this, &Fb_LSI_Script::SetInit), callTo(*this, &Fb_LSI_Script::OnHideGame));
    }
}

// Takes over a session that the network already holds once it has started. Unlike a login through
// AuthCallBack, this pays nothing and leaves FBLogin alone.
void Fb_LSI_Script::SetInit() {
    if (!network().isSignedIn()) {
        logInfo("FB is not logged in");
        return;
    }
    IsLoggedIn = true;
    logInfo("FB is logged in");
    GetProfile();
    network().reportActivation();
}

void Fb_LSI_Script::OnHideGame(bool isGameShown) {
    if (isGameShown) {
        time_.release();
    } else {
        time_.hold();
    }
}

void Fb_LSI_Script::FBlogin() {
    // Set before the request, so that it also holds if the network answers within signIn itself.
    // Set afterwards, it would make AuthCallBack drop that answer as a repeat.
    loginUnanswered_ = true;
    network().signIn({"public_profile", "email"}, callTo(*this, &Fb_LSI_Script::AuthCallBack));
}

void Fb_LSI_Script::AuthCallBack(const SocialAnswer& result) {
    // With an answer the network's screen has gone, whether or not it has said so.
    time_.release();
    // The flag is read and cleared in one step, so only the first answer to a login gets past here
    // and a repeat pays nothing.
    if (!std::exchange(loginUnanswered_, false)) {
        return;
    }
    if (!result.error.empty()) {
        logError("{}", result.error);
        return;
    }
    // An answer can be cancelled while the player is signed in all the same: then nothing is paid,
    // yet FBLogin is stored as true and the menu is redrawn. An error has returned above, with
    // neither done.
    if (!network().isSignedIn()) {
        logInfo("FB is not logged in :(");
    } else if (!result.cancelled) {
        welcomePlayer();
    }
    SharedPreferences::FBLogin.set(network().isSignedIn());
    redrawMenu();
}

void Fb_LSI_Script::welcomePlayer() {
    IsLoggedIn = true;
    GetProfile();
    logInfo("FB is logged in :)");
    FaceBookAnalytics::FBAnalyticsFbLogin(true);
    SharedPreferences::coinsCount.add(kLoginCoins);
    SharedPreferences::diamondsCount.add(kLoginGems);
    playSound(rewardSound, SharedPreferences::effectsVolumn.get());
}

void Fb_LSI_Script::FbLogout() {
    network().signOut();
    IsLoggedIn = false;
    // IsLoggedIn has to be false by now, since the menu is handed its value.
    redrawMenu();
    FaceBookAnalytics::FBAnalyticsFbLogin(false);
}

void Fb_LSI_Script::redrawMenu() const {
    if (FacebookMenusHandler::instance) {
        FacebookMenusHandler::instance->DealWithFBMenus(IsLoggedIn);
    }
}

void Fb_LSI_Script::GetProfile() {
    network().query(SocialNetwork::kNameQuery, callTo(*this, &Fb_LSI_Script::DisplayUsername));
    network().query(SocialNetwork::kPictureQuery, callTo(*this, &Fb_LSI_Script::DisplayProfilePic));
}

void Fb_LSI_Script::DisplayUsername(const SocialAnswer& result) {
    if (!result.error.empty()) {
        logError("{}", result.error);
    } else if (result.entries.contains(SocialNetwork::kNameEntry)) {
        ProfileName = result.entries.at(SocialNetwork::kNameEntry);
    }
}

void Fb_LSI_Script::DisplayProfilePic(const SocialAnswer& result) {
    // An answer without a picture leaves the one already held, if there is one.
    if (result.picture) {
        ProfilePic = result.picture;
    }
}

void Fb_LSI_Script::Share() {
    // The flag is cleared as it is used, so the achievement title goes to one share only, even if
    // that share is cancelled or fails.
    const bool followsAchievement = SharedPreferences::forAchievements.get();
    if (followsAchievement) {
        SharedPreferences::forAchievements.set(false);
    }
    const std::string storePage(SharedPreferences::packageURL.get());
    const SharedLink link{.address = storePage,
                          .title = followsAchievement ? kAchievementShareTitle : kShareTitle,
                          .description = kShareDescription,
                          .pictureAddress = storePage};
    logInfo("TITLE:\t{}", link.title);
    logInfo("CAPTION:\t{}", link.address);
    logInfo("MSG:\t{}", link.description);
    network().share(link, ShareCallback);
}

} // namespace zestivo
