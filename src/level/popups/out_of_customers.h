#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// The offer of three more customers for gems, when the level's own have gone and its target is missed.
class OutOfCustomers final : public Component {
public:
    /// Customers from now on are the bought ones, with orders of their own.
    static inline RunLocal<bool> canUseExtraCustomersOrder;

    /// Shown once the game has stopped behind the offer.
    Handle<Object> BlackBg;

    void onOkBtn();
    void onCloseBtn();

private:
    void onEnable() override;
    void stopGame();
    void carryOn();
};

} // namespace zestivo
