/*
 * Keeps the accept button in step with the tick box, and stores the acceptance before closing the
 * popup.
 */
#include "services/consent/privacy_policy_script.h"

#include "common/popups/popup.h"
#include "data/settings.h"
#include "data/shared_preferences.h"
#include "engine/system/device.h"

namespace zestivo {

void PrivacyPolicyScript::PolicyLinkClicked() {
    openAddress(settings().policyUrl);
}

void PrivacyPolicyScript::OnToggleBtnPressed() {
    okButton->setInteractable(tickToggle->isOn());
}

void PrivacyPolicyScript::OkButtonPressed() {
    // Tested again, so acceptance does not rest on the button being greyed.
    if (tickToggle->isOn()) {
        SharedPreferences::PolicyPopupApear.set(false);
        closePopupOf(*this);
    }
}

} // namespace zestivo
