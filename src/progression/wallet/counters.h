#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "progression/wallet/wallet.h"

namespace zestivo {

/// Keeps the text on its object showing a number, and makes it jump when the number changes.
class CountLabel : public Component {
protected:
    /// Without one the text is left as it is.
    virtual std::optional<int> count() const = 0;

private:
    void onEnable() override;
    void onFrame() override;

    std::optional<int> shown_;
};

/// Shows the coins that the player owns.
class CoinsCounter final : public CountLabel {
    std::optional<int> count() const override { return wallet::balance(wallet::Currency::Coins); }
};

/// Shows the gems that the player owns.
class GemsCounter final : public CountLabel {
    std::optional<int> count() const override { return wallet::balance(wallet::Currency::Gems); }
};

} // namespace zestivo
