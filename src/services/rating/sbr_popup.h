#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The two buttons of the prompt that asks for a rating in the store. Its object is a Popup.
class SBRPopup final : public Component {
public:
    /// Rating pays coins.
    bool isrewarded = false;
    /// Reported to the analytics.
    int starsAmount = 5;

    void OnRateUsPressed();
    void LaterBtnClicked();
};

/// Stores that the player has rated the game, for good, and opens the store page if there is one.
void rateInStore();

} // namespace zestivo
