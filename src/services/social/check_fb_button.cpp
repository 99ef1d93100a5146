/*
 * Connects buttons, found by name among the children, to the shared Fb_LSI_Script, and does so
 * only for the first copy.
 */
#include "services/social/check_fb_button.h"

#include "engine/widgets/button.h"
#include "services/social/fb_lsi_script.h"

namespace zestivo {

void CheckFbButton::onWake() {
    if (!keepFirstCopy(instance, *this)) {
        return;
    }
    // FBConnectBtn is required, with a Button on it, whereas ShareBtn may be missing.
    object().find("FBConnectBtn")->get<Button>()->onClick = callTo(*this, &CheckFbButton::ConnectToFb);
    if (const Handle<Object> shareBtn = object().find("ShareBtn")) {
        shareBtn->get<Button>()->onClick = callTo(*this, &CheckFbButton::ShareToFb);
        shareBtn->setActive(false);
    }
}

void CheckFbButton::ConnectToFb() {
    // A press while logged in starts no new login, which would pay the login reward again.
    if (!Fb_LSI_Script::instance->IsLoggedIn) {
        Fb_LSI_Script::instance->FBlogin();
    }
}

void CheckFbButton::ShareToFb() {
    Fb_LSI_Script::instance->Share();
}

} // namespace zestivo
