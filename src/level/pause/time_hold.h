#pragma once

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace zestivo {

/// Keeps the game stopped for as long as its object is shown, and no longer. So of two popups that are open
/// at once the first to close does not start the game, and no way of hiding one leaves it stopped.
class TimeHold final : public Component {
    void onLateFrame() override { setTimeScale(0); }
    void onDisable() override { setTimeScale(1); }
};

} // namespace zestivo
