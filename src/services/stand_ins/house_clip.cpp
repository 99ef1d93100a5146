#include "services/stand_ins/house_clip.h"

#include <algorithm>
#include <cmath>

#include "common/audio/audio_controller.h"
#include "engine/core/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget.h"

namespace zestivo {

bool HouseClip::canPlay() {
    const std::vector<std::string> templates = templatePaths();
    return !playing_ && std::ranges::find(templates, kTemplate) != templates.end();
}

void HouseClip::play(OnEnd onEnd) {
    loadTemplate(kTemplate).create(sceneRoot(), [&](Object& clip) { clip.get<HouseClip>()->onEnd_ = onEnd; });
}

void HouseClip::onWake() {
    playing_ = *this;
    start(run());
}

Routine HouseClip::run() {
    for (float seconds = 0; seconds < kSeconds; seconds += frameSeconds(Clock::Real)) {
        co_await nextFrame();
    }
    end(true);
}

void HouseClip::skip() {
    end(false);
}

void HouseClip::onDestroy() {
    end(false);
}

void HouseClip::end(bool watched) {
    if (const OnEnd onEnd = std::exchange(onEnd_, {})) {
        object().destroy();
        onEnd(watched);
    }
}

} // namespace zestivo
