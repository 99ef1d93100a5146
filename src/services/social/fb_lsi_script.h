#pragma once

#include <string>

#include "engine/scene/component.h"
#include "services/borrowed_time.h"
#include "services/outside/social_network.h"

namespace zestivo {

/// Logs in to the social network and out again, fetches the profile and shares the store page.
/// The first copy lasts the whole run.
class Fb_LSI_Script final : public Component {
public:
    /// Paid for every login, not only the first.
    static constexpr int kLoginCoins = 200;
    static constexpr int kLoginGems = 10;

    static inline Published<Fb_LSI_Script> instance;

    bool IsLoggedIn = false;
    // Empty until they have been fetched, and kept after a logout.
    std::string ProfileName;
    Sprite ProfilePic;

    Sound rewardSound;

    void FBlogin();
    void FbLogout();
    void Share();

private:
    void onWake() override;
    void InitFB();
    void SetInit();
    void OnHideGame(bool isGameShown);
    void AuthCallBack(const SocialAnswer& result);
    void welcomePlayer();
    void GetProfile();
    void DisplayUsername(const SocialAnswer& result);
    void DisplayProfilePic(const SocialAnswer& result);
    void redrawMenu() const;

    BorrowedTime time_;
    /// A login pays once, however often the network answers it.
    bool loginUnanswered_ = false;
};

} // namespace zestivo
