#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace zestivo {

/// The app's configuration: ad identifiers, page addresses and the title. It is kept across scenes.
class GameDataUniversalPlugin final : public Component {
public:
    using StartAdNetwork = std::function<void(const std::string& sdkKey)>;

    explicit GameDataUniversalPlugin(StartAdNetwork startAdNetwork = {});

    static inline Published<GameDataUniversalPlugin> Instance;

    // Built in, from the settings
    const std::string kEngineAdID;
    const std::string kAppLovinID;
    const std::string kadmobAppID;
    const std::string kAdmobInterstitialID;
    const std::string kadmobRewardedID;
    const std::string packageURL;
    const std::string facebookUrl;

    // In use. They are read once, so an identifier that is downloaded takes effect at the next launch.
    std::string engineAdID;
    std::string applovinSDKKey;

private:
    void onWake() override;
    void onAppQuit() override;

    StartAdNetwork startAdNetwork_;
};

} // namespace zestivo
