/*
 * Runs a popup from its opening sound to its timed closing, with a shield raised in between.
 */
#include "common/popups/popup.h"

#include "common/audio/popup_sound_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/search.h"

namespace zestivo {

void Popup::onEnable() {
    // closing_ stays true after the popup is hidden; clearing it here lets a reused popup close
    // again.
    setClosing(false);
    PopupSoundManager::PlayPopupEffect();
}

void Popup::close(float seconds, std::function<void()> afterwards) {
    if (!closing_) {
        start(playOut(seconds, std::move(afterwards)));
    }
}

void Popup::setClosing(bool closing) {
    closing_ = closing;
    if (shield) {
        // Last among its siblings, the shield lies over the popup's other widgets.
        shield->moveToLastSibling();
        shield->setActive(closing);
    }
}

Routine Popup::playOut(float seconds, std::function<void()> afterwards) {
    setClosing(true);
    if (const Handle<Animator> animator = object().get<Animator>()) {
        animator->play(kClosing);
    }
    // The wait is the given time, not the animation's own length, so the two have to agree.
    co_await waitRealSeconds(seconds);
    object().setActive(false);
    if (destroysWhenClosed) {
        object().destroy();
    }
    if (afterwards) {
        afterwards();
    }
}

bool isAnyPopupOpen() {
    return static_cast<bool>(findComponent<Popup>());
}

void closePopupOf(const Component& inside, float seconds) {
    // The component must lie inside a popup, as the result is used untested.
    inside.object().getInParents<Popup>()->close(seconds);
}

} // namespace zestivo
