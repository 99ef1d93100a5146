#pragma once

#include "services/outside/social_network.h"

namespace zestivo {

/// Stands in for the social network: a dialog signs in to a profile that exists only in the data folder, and
/// a share puts the link on the clipboard.
class LocalProfile final : public SocialNetwork {
public:
    static constexpr const char* kFile = "profile.json";
    /// The template of the dialog, a ServiceScreen.
    static constexpr const char* kDialog = "SignInDialog";
    static constexpr const char* kName = "Chef";
    static constexpr const char* kPicture = "Profile/picture";

    bool isStarted() const override { return started_; }
    void start(std::function<void()> onStarted, std::function<void(bool)> onGameShown) override;
    void reportActivation() override {}

    bool isSignedIn() const override { return signedIn_; }
    void signIn(const std::vector<std::string>& permissions, OnAnswer onAnswer) override;
    void signOut() override { setSignedIn(false); }

    void query(const std::string& path, OnAnswer onAnswer) override;
    void share(const SharedLink& link, OnAnswer onAnswer) override;

private:
    void setSignedIn(bool signedIn);

    std::function<void(bool)> onGameShown_;
    bool started_ = false;
    bool signedIn_ = false;
};

} // namespace zestivo
