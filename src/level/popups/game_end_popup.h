#pragma once

#include "engine/scene/component.h"

namespace zestivo {

/// Congratulates the player who has collected every key. The world screen shows it until either button is
/// pressed.
class GameEndPopup final : public Component {
public:
    /// Opens the feedback form and leaves the popup open.
    void EmailUs();
    void NothanksBtnPressed();
};

} // namespace zestivo
