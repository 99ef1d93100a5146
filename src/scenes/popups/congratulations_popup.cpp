/*
 * Builds the popup that closes the game: a pulsing trophy before turning rays, a message, and one
 * or two buttons wired to GameEndPopup. Whether there is a second button depends on the settings
 * at the time of building.
 */
#include "scenes/popups/congratulations_popup.h"

#include "common/popups/rays_animation.h"
#include "data/settings.h"
#include "level/popups/game_end_popup.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"

namespace zestivo {
namespace {

// The number of restaurants is written out here and does not follow the table of restaurants.
constexpr const char* kMessage =
    "Every key is yours and all seven restaurants are back in the family. Grandpa is proud of you, chef!";

void addTrophy(Object& panel) {
    Image& rays = addImage(panel, "Rays", "ui/rays", {0, 66}, 0.62f);
    rays.color = look::kGold;
    rays.object().add<RaysAnimation>();
    addPulse(addIcon(panel, "Trophy", "icons/trophy", {0, 66}, 124).object());
}

} // namespace

Object& addCongratulationsPopup(Object& parent) {
    Object& root = addHidden(parent, "CongratulationsPopup");
    GameEndPopup& popup = root.add<GameEndPopup>();
    Object& panel = buildPopup(root, {.title = "Congratulations!", .size = {540, 400}});
    addTrophy(panel);
    addText(panel, "Message", kMessage, {0, -68}, {440, 110}, look::body(25));

    const Action close = callTo(popup, &GameEndPopup::NothanksBtnPressed);
    // Without a feedback address there is nothing to decline, so a single centred button says
    // "Continue". It keeps the name "NoThanks" and the same action, so code that looks it up works
    // in both cases.
    if (settings().feedbackUrl.empty()) {
        addButton(panel, "NoThanks", {.text = "Continue"}, popupFoot(panel), close);
    } else {
        // The pair sits 112 units to either side of the middle.
        addButton(panel, "NoThanks", {.text = "No thanks", .slice = look::kGoldButton},
                  popupFoot(panel, -112), close);
        addButton(panel, "EmailUs", {.text = "Tell us", .icon = "icons/mail"}, popupFoot(panel, 112),
                  callTo(popup, &GameEndPopup::EmailUs));
    }
    return root;
}

} // namespace zestivo
