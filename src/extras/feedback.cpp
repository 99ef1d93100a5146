/*
 * Gives the stations their shared motion and sound answers, passing over a source that the scene
 * left unset.
 */
#include "extras/feedback.h"

#include "common/audio/audio_controller.h"
#include "engine/motion/tween.h"

namespace zestivo {
namespace {

constexpr Vec3 kJiggleDegrees{0, 0, 16};
constexpr float kJiggleSeconds = 0.7f;

} // namespace

void jiggle(Object& station) {
    punchRotation(station, kJiggleDegrees, kJiggleSeconds);
}

void replay(Handle<AudioSource> source) {
    if (source) {
        source->stop();
        // Stopping does not end the loop setting, so a source that had been looping would
        // otherwise repeat the clip.
        source->setLoop(false);
        AudioController::PlayEffect(*source);
    }
}

void setLooping(Handle<AudioSource> source, bool looping) {
    if (!source) {
        return;
    }
    if (looping) {
        AudioController::PlayEffectInLoop(*source);
    } else {
        AudioController::StopEffect(*source);
    }
}

} // namespace zestivo
