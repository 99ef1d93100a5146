#pragma once

#include <string>

#include "progression/wallet/counters.h"

namespace zestivo {

/// Shows how many of one booster the player owns.
class Counter final : public CountLabel {
public:
    /// "Booster01" is the burn-proof pan, "Booster02" fast cooking and "Booster03" double profit. Three steps
    /// below a level's "SideBoosters", the last two are the candies and the cupcakes.
    std::string BoosterName;

private:
    void onWake() override;
    std::optional<int> count() const override;

    bool issideBooster_ = false;
};

} // namespace zestivo
