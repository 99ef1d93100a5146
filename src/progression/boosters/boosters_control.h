#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/system/assets.h"

namespace zestivo {

class Button;

/// The panel on which the player spends boosters on the coming level, or on the one that is paused.
class BoostersControl final : public Component {
public:
    /// One booster's place on the panel.
    struct Slot {
        Handle<Button> button;
        /// The button shows one of these two.
        Handle<Object> count;
        Handle<Object> tick;
        /// Stands in for the button until the booster is unlocked.
        Handle<Object> lock;
    };

    /// In the order of the booster table.
    std::vector<Slot> slots;
    Sound selectedSound;
    /// Shows the store's boosters, for a player who has none of the one that they pressed.
    std::function<void()> openStore;

    /// Takes "Booster01", "Booster02" or "Booster03".
    void SelectBooster(std::string_view b_Name);

private:
    void onEnable() override;
    void showSlot(int index);
};

} // namespace zestivo
