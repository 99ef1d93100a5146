/*
 * Moves objects and makes them swing over time. The functions called from outside add entries to
 * one shared list, and advanceTweens() ages them once a frame and writes the results into their
 * objects. An entry whose object is empty is finished or stopped; it is skipped until
 * advanceTweens() drops it at the end of its pass.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/run_local.h"
#include "engine/frame_steps.h"
#include "engine/scene/object.h"

namespace zestivo {
namespace {

constexpr float kPunchSwings = 3;
constexpr float kPunchDamping = 4;
/// So that a tween ends in the same frame as a wait of the same length.
constexpr float kRoundingSeconds = 1e-4f;

enum class Kind { Move, PunchScale, PunchRotation };

struct Tween {
    Handle<Object> object;
    Kind kind;
    // The position, scale or angles when the tween was asked for.
    Vec3 from;
    /// A move's target, or a punch's amount.
    Vec3 value;
    float seconds;
    Clock clock;
    Ease ease = Ease::Linear;
    float elapsed = 0;
};

RunLocal<std::vector<Tween>> tweens;

// Three full swings that die away. It is 0 at the start, about 0.71 at a progress of 1/12, and 0
// again at 1, so a punch ends exactly on `from`.
float punchSwing(float progress) {
    return std::sin(progress * kPunchSwings * 2 * std::numbers::pi_v<float>) *
           std::pow(1 - progress, kPunchDamping);
}

void apply(const Tween& tween, float progress) {
    switch (tween.kind) {
        case Kind::Move:
            // Written as a distance from the target that shrinks to zero, so the end is the target
            // itself without a rounding error.
            tween.object->setPosition(tween.value +
                                      (tween.from - tween.value) * (1 - eased(tween.ease, progress)));
            break;
        case Kind::PunchScale:
            tween.object->localScale = tween.from + tween.value * punchSwing(progress);
            break;
        case Kind::PunchRotation:
            tween.object->setLocalAngles(tween.from + tween.value * punchSwing(progress));
            break;
    }
}

// Stopped entries have no object and never match, so they do not block a new punch.
auto sameAs(Object& object, Kind kind) {
    return
        [&object, kind](const Tween& tween) { return tween.object.get() == &object && tween.kind == kind; };
}

void beginPunch(const Tween& punch) {
    // A second punch would take the half-swung value as its `from` and leave the object there for
    // good.
    if (punch.object && std::ranges::none_of(*tweens, sameAs(*punch.object, punch.kind))) {
        tweens->push_back(punch);
    }
}

} // namespace

void moveTo(Object& object, Vec3 target, float seconds, Ease ease, Clock clock) {
    // Also needed when there is no time, or the old move would pull the object away again in the
    // next frame.
    std::erase_if(*tweens, sameAs(object, Kind::Move));
    if (seconds > 0) {
        tweens->push_back({object, Kind::Move, object.position(), target, seconds, clock, ease});
    } else {
        object.setPosition(target);
    }
}

void punchScale(Object& object, Vec3 amount, float seconds, Clock clock) {
    beginPunch({object, Kind::PunchScale, object.localScale, amount, seconds, clock});
}

void punchRotation(Object& object, Vec3 degrees, float seconds, Clock clock) {
    beginPunch({object, Kind::PunchRotation, object.localAngles(), degrees, seconds, clock});
}

void stopTweens(Object& object) {
    for (Tween& tween : *tweens) {
        if (tween.object.get() != &object) {
            continue;
        }
        // Progress 1 puts the value from before the punch back.
        if (tween.kind != Kind::Move) {
            apply(tween, 1);
        }
        tween.object = nullptr;
    }
}

void steps::advanceTweens() {
    for (Tween& tween : *tweens) {
        if (!tween.object) {
            continue;
        }
        tween.elapsed += frameSeconds(tween.clock);
        // At 0.49995 of 0.5 seconds the tween counts as over. Passing 1 then, and not the
        // quotient, makes it land on its end value even if the frame ran past it.
        const bool isOver = tween.elapsed + kRoundingSeconds >= tween.seconds;
        apply(tween, isOver ? 1 : tween.elapsed / tween.seconds);
        if (isOver) {
            tween.object = nullptr;
        }
    }
    // Left until after the loop, since erasing inside it would shift the entries being walked.
    std::erase_if(*tweens, [](const Tween& tween) { return !tween.object; });
}

} // namespace zestivo
