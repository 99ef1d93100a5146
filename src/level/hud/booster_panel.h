#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace zestivo {

class Button;

/// A level's booster buttons. Each shows once it is of use, and is locked while its effect lasts; the
/// controller spends the boosters and applies them.
class BoosterControllForGamePlay final : public Component {
public:
    /// The candies and the cupcakes.
    Handle<Button> sbooster1;
    Handle<Button> sbooster2;
    Handle<Button> freezeTime;
    /// Each button is the child of a slot. Those that show stand this far apart, from the panel rightwards.
    float spacing = 0;

    /// "sB1" or "sB2". Call it before the booster is spent.
    void SelectBooster(std::string_view b_Name);

private:
    void onWake() override;
    void onFrame() override;
};

} // namespace zestivo
