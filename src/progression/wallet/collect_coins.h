#pragma once

#include "engine/scene/component.h"
#include "engine/scene/templates.h"

namespace zestivo {

/// The coins that a customer left on the counter. A tap clears the seat for the next customer; the money
/// itself was counted when the customer paid.
class CollectCoins final : public Component {
public:
    /// The seat, from 1.
    int coinsID = 0;
    Template AnimSparkle;

private:
    void onTap() override;
};

} // namespace zestivo
