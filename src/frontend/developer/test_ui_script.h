#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The developer's shortcuts through the game. Only a game in test mode has them.
class TestUIScript final : public Component {
public:
    float debValue = 0;

    void ResetGameData();
    void AddTestGems();
    void AddTestCoins();
    /// Finishes the restaurant that the last press opened, and plays the next one up to its last level.
    void UnlockRestaurantsNow();
    void GetDebugValue() const;
};

} // namespace zestivo
