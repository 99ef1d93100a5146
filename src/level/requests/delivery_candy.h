#pragma once

#include "level/requests/treat.h"

namespace zestivo {

/// A jar with a collider, from which the player drags a candy to an impatient customer.
class CandyController final : public Component {
public:
    static inline RunLocal<int> availableCandy{3};

    /// Carries a CandyMover.
    Template candy;

private:
    void onFrame() override;
};

/// A candy on its way to a customer. One that is dropped on nobody costs nothing.
class CandyMover final : public Treat {
    void onDropped() override;
};

} // namespace zestivo
