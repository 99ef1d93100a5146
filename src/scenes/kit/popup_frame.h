#pragma once

#include <string>

#include "engine/motion/clip.h"
#include "scenes/kit/buttons.h"

namespace zestivo {

/// The wooden panel that every popup stands on.
struct PopupFrame {
    /// On the ribbon, as "Bg/Ribbon/Title"; without one there is no ribbon.
    std::string title{};
    Vec2 size{460, 360};
    /// The action of the red cross "Bg/Close"; without one there is no cross.
    Action onClose{};
    /// What else happens while it opens, which makes the opening last as long as the last of these.
    std::vector<Track> tracks{};
    std::vector<ClipEvent> events{};
};

/// Makes `root` a popup: a Popup with its animator, a backdrop, and the panel "Bg", which springs open in
/// real time. Returns the panel. Keep what goes on it 30 units from the sides, 50 from the top and 40 from
/// the bottom.
Object& buildPopup(Object& root, PopupFrame frame);

/// The point on the lower edge of a popup's panel where its main buttons sit.
Vec2 popupFoot(const Object& panel, float x = 0);

} // namespace zestivo
