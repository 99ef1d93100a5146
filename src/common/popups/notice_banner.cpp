/*
 * Polls for notices each frame and shows one at a time on the banner.
 */
#include "common/popups/notice_banner.h"

#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/system/device.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr double kReadingSeconds = 12;

} // namespace

void NoticeBanner::onWake() {
    if (keepFirstCopy(instance, *this)) {
        keepAcrossScenes(object());
    }
}

void NoticeBanner::onFrame() {
    // A new notice is taken only while the banner is hidden, so later ones wait their turn.
    if (banner->isActive()) {
        if (runSeconds(Clock::Real) >= shownUntil_) {
            dismiss();
        }
    } else if (std::optional<std::string> notice = takeNotice()) {
        message->text = std::move(*notice);
        // Shown at second 100, a notice goes at the first frame from second 112 on.
        shownUntil_ = runSeconds(Clock::Real) + kReadingSeconds;
        banner->setActive(true);
    }
}

} // namespace zestivo
