#pragma once

#include "engine/scene/component.h"

// The popups that send a player who is short of something to the store.

namespace zestivo {

class StoreManager;

/// Offers the store's coins, or its boosters.
class BuyCoinsPop final : public Component {
public:
    Handle<StoreManager> StoreObj;
    bool isBoosterPopup = false;

    void onOKBtn();
    void onCloseBtn();

private:
    Routine openStore();
};

/// Offers the store's gems, or one for a video.
class BuyGemsScript final : public Component {
public:
    Handle<StoreManager> storeObj;

    void BuyGemsBtnClicked();
    void WatchAdsBtnClicked();
    void CloseBtnPressed();

private:
    void onEnable() override;
};

} // namespace zestivo
