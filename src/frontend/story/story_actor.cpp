/*
 * Picks one face for each frame from a running clock and the state of the typing, with blinking
 * ahead of talking.
 */
#include "frontend/story/story_actor.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/system/audio.h"
#include "engine/widgets/widget.h"
#include "frontend/story/text_writter.h"

namespace zestivo {
namespace {

constexpr float kSyllableSeconds = 0.24f;
constexpr float kBlinkSeconds = 0.12f;

} // namespace

void StoryActor::onFrame() {
    seconds_ += frameSeconds();
    if (changeOfMood && lines->hasTyped(changeOfMood->cue)) {
        faces = std::exchange(changeOfMood, std::nullopt)->faces;
    }

    const bool isMouthOpen =
        lines && lines->isTyping() && std::fmod(seconds_, kSyllableSeconds) < kSyllableSeconds / 2;
    // The blink ends each period: with 3 seconds between blinks, the eyes close from 2.88 on.
    const bool isBlinking = std::fmod(seconds_, secondsBetweenBlinks) > secondsBetweenBlinks - kBlinkSeconds;
    Sprite& shown = object().get<Image>()->sprite;
    if (isBlinking) {
        shown = faces.blinking;
    } else if (!isMouthOpen) {
        shown = faces.resting;
    } else if (shown != faces.talking) {
        // Reached only as the mouth opens, so the voice sounds once per opening and not on every
        // frame.
        shown = faces.talking;
        playSound(voice);
    }
}

} // namespace zestivo
