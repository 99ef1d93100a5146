/*
 * Builds a hidden popup that asks the player to accept the privacy policy, and wires its controls
 * to a PrivacyPolicyScript on the popup's root. The tick box, the OK button and an optional link
 * all report to that script, which also gets references to the box and the button. The layout
 * depends on whether the settings hold a policy address.
 */
#include "scenes/services/privacy_policy_popup.h"

#include "data/settings.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"
#include "services/consent/privacy_policy_script.h"

namespace zestivo {
namespace {

constexpr const char* kMessage =
    "Zestivo keeps your progress, and notes on how the game is played, on this computer. Please accept this "
    "before you start cooking.";

void addConsentRow(Object& panel, PrivacyPolicyScript& popup, float y) {
    Object& row = addSliced(panel, "Consent", look::kCard, {0, y}, {470, 64}).object();
    TickBox& box = addTickBox(row, "Tick", {-196, 0}, /*isOn=*/true);
    // The box reports its new state, but the script's handler takes no argument, so the lambda
    // drops the value.
    box.onChange = [toggled = callTo(popup, &PrivacyPolicyScript::OnToggleBtnPressed)](bool) { toggled(); };
    popup.tickToggle = box;
    addText(row, "Text", "I accept the privacy policy", {26, 0}, {380, 40}, look::body(24, Align::Left));
}

} // namespace

Object& addPrivacyPolicyPopup(Object& worldScreen) {
    Object& root = addHidden(worldScreen, "PrivacyPolicyPopup");
    PrivacyPolicyScript& popup = root.add<PrivacyPolicyScript>();
    Object& panel = buildPopup(root, {.title = "Your privacy", .size = {570, 360}});
    addPulse(addIcon(panel, "Shield", "icons/shield", {-182, 46}, 116).object(), 0.04f, 2);
    addText(panel, "Message", kMessage, {62, 46}, {346, 130}, look::body(23, Align::Left));
    addConsentRow(panel, popup, -72);

    const bool hasPolicyPage = !settings().policyUrl.empty();
    if (hasPolicyPage) {
        addButton(panel, "PolicyLink", {.text = "Read policy", .slice = look::kBlueButton},
                  popupFoot(panel, -112), callTo(popup, &PrivacyPolicyScript::PolicyLinkClicked));
    }
    // OK stands to the right of the link at 112, or in the middle when there is no link.
    popup.okButton = addButton(panel, "Ok", {.text = "OK"}, popupFoot(panel, hasPolicyPage ? 112 : 0),
                               callTo(popup, &PrivacyPolicyScript::OkButtonPressed));
    return root;
}

} // namespace zestivo
