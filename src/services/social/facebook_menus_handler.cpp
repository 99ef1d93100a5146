/*
 * Keeps a menu's login area in step with Fb_LSI_Script. onEnable draws the current state at once,
 * while DealWithFBMenus, called after a login or logout, greys the button and redraws a second
 * later. Name and picture arrive separately, so each has its own routine that waits until it is
 * there.
 */
#include "services/social/facebook_menus_handler.h"

#include "engine/widgets/button.h"
#include "services/social/fb_lsi_script.h"

namespace zestivo {
namespace {

constexpr float kRedrawSeconds = 1;

Fb_LSI_Script& login() {
    return **Fb_LSI_Script::instance;
}

} // namespace

void FacebookMenusHandler::onWake() {
    instance = *this;
}

/// A menu that opens is right at once, also if it was closed while a change was still to come.
void FacebookMenusHandler::onEnable() {
    if (login().IsLoggedIn) {
        showProfile();
    }
    showLoginState();
}

void FacebookMenusHandler::DealWithFBMenus(bool isLoggedIn) {
    // Drops waits and redraws still pending from an earlier change, so two quick changes lead to
    // one redraw, a second after the last.
    stopAllRoutines();
    if (isLoggedIn) {
        showProfile();
    }
    start(EnableFbArea());
}

void FacebookMenusHandler::showProfile() {
    start(WaitForProfileName());
    start(WaitForProfilePic());
}

Routine FacebookMenusHandler::WaitForProfileName() {
    co_await waitUntil([] { return !login().ProfileName.empty(); });
    userName->text = " " + login().ProfileName;
}

Routine FacebookMenusHandler::WaitForProfilePic() {
    co_await waitUntil([] { return static_cast<bool>(login().ProfilePic); });
    profileImage->sprite = login().ProfilePic;
}

Routine FacebookMenusHandler::EnableFbArea() {
    object().get<Button>()->setInteractable(false);
    co_await waitSeconds(kRedrawSeconds);
    showLoginState();
}

void FacebookMenusHandler::showLoginState() {
    // Read at the time of drawing, not taken from DealWithFBMenus, so the area shows what holds
    // when the second is over.
    const bool isLoggedIn = login().IsLoggedIn;
    fbLogArea->setActive(isLoggedIn);
    invitation->setActive(!isLoggedIn);
    buttonLabel->text = isLoggedIn ? "Log out" : "Log in";
    object().get<Image>()->sprite = isLoggedIn ? logoutImg : loginImg;

    Button& loginLogoutBtn = *object().get<Button>();
    loginLogoutBtn.setInteractable(true);
    loginLogoutBtn.onClick = callTo(
        *this, isLoggedIn ? &FacebookMenusHandler::LogoutBtnPressed : &FacebookMenusHandler::LoginBtnPressed);
}

void FacebookMenusHandler::LoginBtnPressed() {
    login().FBlogin();
}

void FacebookMenusHandler::LogoutBtnPressed() {
    // This has the menu in `instance` redraw after a second; the two lines below swap this menu's
    // area at once.
    login().FbLogout();
    fbLogArea->setActive(false);
    invitation->setActive(true);
}

void FacebookMenusHandler::ShareButtonIsPressed() {
    login().Share();
}

} // namespace zestivo
