#pragma once

#include "engine/scene/routine.h"

namespace zestivo {

class MainGameController;

/// The coins that a served customer leaves behind. They are worth nothing more, and block the seat until they
/// are tapped or cleared away.
class SeatCoins {
public:
    explicit SeatCoins(MainGameController& game) : game_(game) {}

    /// Once a frame.
    void ShowCoinsWhenCustomerLeft();
    /// Runs for the whole level.
    Routine clearAwayForgottenCoins();

private:
    bool areLyingAt(int seat) const;
    Routine RemoveCoinsIfUserDontPick(int seat);

    MainGameController& game_;
};

} // namespace zestivo
