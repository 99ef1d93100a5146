/*
 * Builds two small displays about reward videos: a framed popup saying that none is available, and
 * a heart with rays announcing a gained life. The second has no frame or button, so the player
 * can't dismiss it from here.
 */
#include "scenes/services/video_popups.h"

#include "scenes/kit/motions.h"
#include "scenes/kit/popup_frame.h"

namespace zestivo {

void buildNoVideoPopup(Object& root) {
    Object& panel = buildPopup(root, {.title = "No video", .size = {440, 330}});
    addSway(addIcon(panel, "Picture", "icons/no-video", {0, 48}, 108).object(), 5);
    addText(panel, "Message", "There is no video to watch just now. Please try again in a little while.",
            {0, -54}, {350, 84}, look::body());
    // The action is left empty because the button is bound elsewhere.
    addButton(panel, "OkBtn", {.text = "OK"}, popupFoot(panel), {});
}

void buildLifeGained(Object& root) {
    addImage(root, "Rays", "ui/rays", Vec2(0), 0.9f).color = look::kGold;
    addPulse(addIcon(root, "Heart", "icons/heart", Vec2(0), 140).object(), 0.15f, 0.65f);
    addText(root, "Text", "One more life!", {0, -100}, {360, 60}, look::title(44));
}

} // namespace zestivo
