/*
 * Builds the profile popup, the tile that opens it and a local sign-in dialog. In the popup one
 * button serves for both login and logout. Its FacebookMenusHandler holds the label, the two
 * button sprites, the invitation and the profile area, so it can switch between the logged-in and
 * logged-out looks. The dialog is separate and passes the player's choice to a ServiceScreen as
 * true or false.
 */
#include "scenes/services/profile_popup.h"

#include <fmt/core.h>

#include "common/popups/popup.h"
#include "common/popups/rays_animation.h"
#include "data/settings.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/tile_button.h"
#include "services/social/check_fb_button.h"
#include "services/social/facebook_menus_handler.h"
#include "services/social/fb_lsi_script.h"
#include "services/stand_ins/local_profile.h"
#include "services/stand_ins/service_screen.h"

namespace zestivo {
namespace {

constexpr const char* kPopupName = "ProfilePopup";
// The distance of each foot button from the middle, so a pair stands 224 units apart.
constexpr float kBesideEachOther = 112;

void addGiftCard(Object& parent, std::string name, const char* picture, int amount, float x) {
    Object& card = addSliced(parent, std::move(name), look::kCard, {x, 0}, {160, 160}).object();
    addBob(addImage(card, "Picture", picture, {0, 18}, 1.1f).object(), 5, 1.6f);
    addText(card, "Amount", fmt::format("+{}", amount), {0, -50}, {130, 40}, look::label(30));
}

/// What logging in pays; pressing the gifts logs in too.
Object& addInvitation(Object& panel) {
    Object& invitation = addGroup(panel, "Invitation");
    addText(invitation, "Message", "Log in and take a welcome gift!", {0, 104}, {420, 40}, look::body(26));
    Object& gifts = addGroup(invitation, "FBConnectBtn", {0, -12});
    // One bare widget takes presses for both cards. They are 160 wide and centred at -90 and 90,
    // so they reach from -170 to 170, exactly the widget's 340 units. The action is empty here.
    makeButton(gifts.add<Widget>(Vec2(340, 160)), {});
    addGiftCard(gifts, "Coins", "icons/coins-medium", Fb_LSI_Script::kLoginCoins, -90);
    addGiftCard(gifts, "Gems", "icons/gems-medium", Fb_LSI_Script::kLoginGems, 90);
    invitation.add<CheckFbButton>();
    return invitation;
}

// Starts hidden, with an empty name. The menu receives the area, the picture and the name text, so
// it can fill them in and show them.
void addProfile(Object& panel, FacebookMenusHandler& menu) {
    Object& area = addHidden(panel, "Profile");
    Image& rays = addImage(area, "Rays", "ui/rays", {0, 50}, 0.5f);
    rays.color = look::kGold;
    rays.object().add<RaysAnimation>();
    menu.fbLogArea = area;
    menu.profileImage = addIcon(area, "Picture", "icons/profile", {0, 50}, 128);
    menu.userName = addText(area, "Name", "", {0, -42}, {380, 52}, look::title(40));
    addText(area, "Message", "It is good to have you in the kitchen!", {0, -88}, {420, 36}, look::body());
}

} // namespace

void addProfileButton(Object& worldScreen) {
    // The popup is looked up by name at each press, so the tile may be added before it. By the
    // time of a press it must exist under the world screen, since the result is used without a
    // check.
    const Action open = [world = Handle<Object>(worldScreen)] { world->find(kPopupName)->setActive(true); };
    addTileButton(worldScreen, "ProfileBtn",
                  {.text = "Profile", .icon = "icons/avatar", .slice = look::kBlueTile}, {470, -238}, open);
}

void addProfilePopup(Object& worldScreen) {
    Object& root = addHidden(worldScreen, kPopupName);
    // buildPopup() adds the Popup component, which doesn't exist yet at this point, so the lambda
    // looks it up only when the player closes the popup.
    const Action close = [popup = Handle<Object>(root)] { popup->get<Popup>()->close(); };
    Object& panel = buildPopup(root, {.title = "Profile", .size = {510, 380}, .onClose = close});

    // Sharing needs a store page to point to. Without one there is no Share button, and the login
    // button moves from 112 to the middle.
    const bool canShare = !settings().storePageUrl().empty();
    Object& button = addButton(panel, "LoginLogout", {.text = "Log in"},
                               popupFoot(panel, canShare ? kBesideEachOther : 0), {})
                         .object();
    // The handler sits on the button itself, which was given an empty action.
    FacebookMenusHandler& menu = button.add<FacebookMenusHandler>();
    // Relies on addButton() naming its label "Text".
    menu.buttonLabel = button.find("Text")->get<Text>();
    // Green offers login and red offers logout; only the sprites are taken from the two button
    // styles.
    menu.loginImg = loadSprite(look::kGreenButton.sprite);
    menu.logoutImg = loadSprite(look::kRedButton.sprite);
    menu.invitation = addInvitation(panel);
    addProfile(panel, menu);

    if (canShare) {
        addButton(panel, "Share", {.text = "Share", .icon = "icons/share", .slice = look::kBlueButton},
                  popupFoot(panel, -kBesideEachOther),
                  callTo(menu, &FacebookMenusHandler::ShareButtonIsPressed));
    }
}

// The screen component goes on the root and the visible dialog on the canvas. Both buttons call
// the same answer(): "Not now" gives false and "Sign in" gives true.
void buildSignInDialog(Object& root, Object& canvas) {
    ServiceScreen& screen = root.add<ServiceScreen>();
    Object& panel = buildPopup(addGroup(canvas, "Dialog"), {.title = "Local profile", .size = {530, 380}});
    addPulse(addIcon(panel, "Picture", LocalProfile::kPicture, {0, 62}, 116).object(), 0.04f, 2);
    addText(
        panel, "Message",
        "This signs you in to a profile that lives on this computer only. There is no account, and nothing "
        "is sent anywhere.",
        {0, -62}, {430, 110}, look::body());
    addButton(panel, "Cancel", {.text = "Not now", .slice = look::kGoldButton},
              popupFoot(panel, -kBesideEachOther), callTo(screen, &ServiceScreen::answer, false));
    addButton(panel, "SignIn", {.text = "Sign in"}, popupFoot(panel, kBesideEachOther),
              callTo(screen, &ServiceScreen::answer, true));
}

} // namespace zestivo
