#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zestivo {

/// A panel that pays for a video which it asks of the engine ad service itself.
class RewardPanel : public Component {
public:
    /// Takes video_reward::kCoins or kGems; any other video pays nothing.
    void GetStoreReward(std::string_view RewardType);

private:
    void onWake() override;
};

/// The reward panel that is made for one showing.
class StorePrefeb final : public RewardPanel {
public:
    void HideStore();
};

/// The reward panel that stays in its scene.
class DiamondStore final : public RewardPanel {
public:
    void OnCloseButton();
};

} // namespace zestivo
