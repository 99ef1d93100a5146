/*
 * Blanks the text on waking, then from the first frame on shows a randomly picked hint every two
 * seconds of real time, even while game time stands still.
 */
#include "frontend/loading/loading_screen_text.h"

#include "engine/core/chance.h"
#include "engine/widgets/widget.h"

namespace zestivo {
namespace {

constexpr float kSecondsPerHint = 2;

} // namespace

void LoadingScreenText::onWake() {
    object().get<Text>()->text = " ";
}

void LoadingScreenText::onFirstFrame() {
    start(showHints());
}

Routine LoadingScreenText::showHints() {
    while (!loadingText.empty()) {
        object().get<Text>()->text = loadingText[randomInt(0, static_cast<int>(loadingText.size()))];
        co_await waitRealSeconds(kSecondsPerHint);
    }
}

} // namespace zestivo
