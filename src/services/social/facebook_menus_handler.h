#pragma once

#include "engine/widgets/widget.h"

namespace zestivo {

/// The login area of a menu: the button on its own object logs in or out, and the player's name and picture
/// show while they are logged in.
class FacebookMenusHandler final : public Component {
public:
    /// The one that was created last.
    static inline Published<FacebookMenusHandler> instance;

    Handle<Object> fbLogArea;
    /// Shown in place of fbLogArea while the player is logged out.
    Handle<Object> invitation;
    Handle<Image> profileImage;
    Handle<Text> userName;
    Handle<Text> buttonLabel;
    Sprite loginImg;
    Sprite logoutImg;

    /// Changes the area a moment later; the button is greyed until then.
    void DealWithFBMenus(bool isLoggedIn);

    void LoginBtnPressed();
    void LogoutBtnPressed();
    void ShareButtonIsPressed();

private:
    void onWake() override;
    void onEnable() override;
    void showProfile();
    void showLoginState();
    Routine EnableFbArea();
    Routine WaitForProfileName();
    Routine WaitForProfilePic();
};

} // namespace zestivo
