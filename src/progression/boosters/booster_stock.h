#pragma once

#include "progression/wallet/counters.h"

namespace zestivo {

struct Booster;

/// Pays for one more of the booster; false, with nothing changed, when the gems are short.
[[nodiscard]] bool buyBooster(const Booster& booster);
/// Spends one on the coming level; false, with nothing changed, when there is none or one is already chosen.
[[nodiscard]] bool chooseBooster(const Booster& booster);

/// Shows how many of a booster the player owns.
class BoosterStockLabel final : public CountLabel {
public:
    explicit BoosterStockLabel(const Booster& booster) : booster_(booster) {}

private:
    std::optional<int> count() const override;

    const Booster& booster_;
};

/// Hides its object, a note that the booster cannot be used yet, once it can.
class BoosterLockNote final : public Component {
public:
    explicit BoosterLockNote(const Booster& booster) : booster_(booster) {}

private:
    void onEnable() override;

    const Booster& booster_;
};

} // namespace zestivo
