#pragma once

#include "engine/widgets/button.h"

namespace zestivo {

/// The popup that asks the player to accept the privacy policy. It closes for good, but only while its box is
/// ticked.
class PrivacyPolicyScript final : public Component {
public:
    Handle<TickBox> tickToggle;
    /// Greyed while the box is not ticked.
    Handle<Button> okButton;

    void PolicyLinkClicked();
    void OnToggleBtnPressed();
    void OkButtonPressed();
};

} // namespace zestivo
