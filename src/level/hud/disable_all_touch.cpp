/*
 * Switches off the behaviour of the listed objects and locks the listed buttons, while whatever
 * draws stays enabled. Nothing here switches them on again.
 */
#include "level/hud/disable_all_touch.h"

#include "engine/display/renderers.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

bool draws(const Component& component) {
    return dynamic_cast<const Renderer*>(&component) || dynamic_cast<const Widget*>(&component);
}

} // namespace

void DisableAllTouch::DisableTouch() {
    for (const Handle<Object>& locked : ObjectToDisable) {
        for (const Handle<Component>& component : locked->components()) {
            // Disabling a renderer or a widget would take the object out of sight, so these are
            // passed over.
            if (!draws(*component)) {
                component->setEnabled(false);
            }
        }
    }
    for (const Handle<Button>& button : AllButtons) {
        // Entries of this list may be empty.
        if (button) {
            button->setInteractable(false);
        }
    }
}

} // namespace zestivo
