#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zestivo {

class Button;

/// Locks parts of the screen for the rest of the scene; they stay in sight.
class DisableAllTouch final : public Component {
public:
    std::vector<Handle<Object>> ObjectToDisable;
    std::vector<Handle<Button>> AllButtons;

    void DisableTouch();
};

} // namespace zestivo
