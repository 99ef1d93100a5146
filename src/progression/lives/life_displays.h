#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;

/// The hearts, which are always full, and the heart button. It shares its object with InitScript.
class LifeController final : public Component {
public:
    static constexpr const char* kPopupTemplate = "FullLifesPopup";

    Sprite HeartOn;
    Sprite UnlimitedHeartBtn;
    std::vector<Handle<Image>> Heart;
    Handle<Image> HeartBtn;

    void showHearts();
    void ShowBuyLifePopup();
    void DisableFullLifePopup(Handle<Object> popup);

private:
    void onFirstFrame() override { showHearts(); }
};

/// Puts the number of lives into its object's text.
class Counter_ final : public Component {
    void onEnable() override;
};

/// Makes its object's text say that the lives are full.
class LIFESAddCounter final : public Component {
    void onEnable() override;
};

} // namespace zestivo
