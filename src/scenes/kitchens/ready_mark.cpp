/*
 * Builds the mark as one child holding a pulsing halo and a sparkle emitter, so that switching
 * this child shows or hides both. It is returned switched on; hiding it is up to the caller.
 */
#include "scenes/kitchens/ready_mark.h"

#include "engine/display/particles.h"
#include "scenes/kit/look.h"
#include "scenes/kit/motions.h"

namespace zestivo {
namespace {

constexpr Vec3 kJustBehind{0, 0, 0.001f};
constexpr Vec3 kJustInFront{0, 0, -0.001f};

} // namespace

Object& addReadyMark(Object& item) {
    Object& mark = item.addChild("Ready");

    Object& halo = mark.addChild("Halo", kJustBehind);
    halo.add<SpriteRenderer>(loadSprite("level/glow")).color = look::kGold;
    addPulse(halo, 0.15f);

    mark.addChild("Twinkles", kJustInFront)
        .add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/sparkle"),
                                            .perSecond = 3,
                                            .lifeSeconds = 0.9f,
                                            .birthArea = {56, 60},
                                            .velocity = {0, 14},
                                            .startScale = 0.7f,
                                            .endScale = 0.3f,
                                            .spin = 90});
    return mark;
}

} // namespace zestivo
