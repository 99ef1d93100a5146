/*
 * Draws particles without storing any. An emitter keeps only a start time, a seed and how long it
 * has been giving off; drawAt() works out which particle numbers can be alive, and drawParticle()
 * rebuilds each one's path, turn and tint from its number and age. The same moment therefore gives
 * the same picture however often it is drawn.
 */
#include "engine/display/particles.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/display/camera.h"
#include "engine/display/plane.h"

namespace zestivo {
namespace {

/// The shares of its life over which a particle fades in and out.
constexpr float kFadeIn = 0.12f;
constexpr float kFadeOut = 0.4f;

RunLocal<unsigned> lastSeed;

/// The same stream of numbers for the same particle, every time it is drawn.
class ParticleDice {
public:
    ParticleDice(unsigned seed, int number)
        : state_(seed * 7919u + static_cast<unsigned>(number) * 104729u) {}

    // Unsigned arithmetic wraps around by definition, so the overflow in these products is
    // harmless and repeatable.
    unsigned next() {
        unsigned mixed = state_ += 0x9e3779b9u;
        mixed = (mixed ^ (mixed >> 16)) * 0x21f0aaadu;
        mixed = (mixed ^ (mixed >> 15)) * 0x735a2d97u;
        return mixed ^ (mixed >> 15);
    }

    /// From -1 to 1.
    float spread() { return static_cast<float>(next() % 2001) / 1000 - 1; }
    // Braces evaluate from left to right, so x takes the first number and y the second with every
    // compiler.
    Vec2 spreadBothWays() { return {spread(), spread()}; }

private:
    unsigned state_;
};

} // namespace

void ParticleEmitter::play() {
    // Restarting would move the start time and reseed, making the particles of a running stream
    // vanish; a burst does want that.
    if (playing_ && style.burst == 0) {
        return;
    }
    playing_ = true;
    begunAt_ = runSeconds(style.clock);
    seed_ = ++*lastSeed;
}

void ParticleEmitter::stop() {
    // Only the first stop counts; a second one would otherwise lengthen the emission time and
    // bring in particles that were never given off.
    if (std::exchange(playing_, false)) {
        playedFor_ = runSeconds(style.clock) - begunAt_;
    }
}

void ParticleEmitter::onEnable() {
    if (playsWhenEnabled) {
        play();
    }
}

void ParticleEmitter::onDisable() {
    playing_ = false;
    // A negative time makes drawAt() draw nothing, so particles in the air do not reappear when
    // the emitter is enabled again without playing.
    playedFor_ = -1;
}

void ParticleEmitter::draw(Painter& painter, const Space& world, Color tint) const {
    drawAt(painter, worldToScreen(world.origin), tint);
}

void ParticleEmitter::drawAt(Painter& painter, Vec2 screenPoint, Color tint) const {
    const double elapsed = runSeconds(style.clock) - begunAt_;
    // After a stop this stays fixed while the elapsed time runs on, so the last particles still
    // age and no new ones appear.
    const double emittedFor = playing_ ? elapsed : playedFor_;
    if (emittedFor < 0) {
        return;
    }
    if (style.burst > 0) {
        for (int number = 0; number < style.burst; ++number) {
            drawParticle(painter, screenPoint, tint, number, static_cast<float>(elapsed));
        }
        return;
    }
    // Only numbers that may still be alive are visited. At 5 a second, a life of 1 and 3.3 seconds
    // elapsed, the loop runs from 11 to 16; number 11, born at 2.2, is already 1.1 old and
    // drawParticle() drops it.
    const int oldest = std::max(0, static_cast<int>((elapsed - style.lifeSeconds) * style.perSecond));
    const int newest = static_cast<int>(emittedFor * style.perSecond);
    for (int number = oldest; number <= newest; ++number) {
        const double bornAt = number / static_cast<double>(style.perSecond);
        drawParticle(painter, screenPoint, tint, number, static_cast<float>(elapsed - bornAt));
    }
}

void ParticleEmitter::drawParticle(Painter& painter, Vec2 screenPoint, Color tint, int number,
                                   float age) const {
    const float life = age / style.lifeSeconds;
    if (life >= 1) {
        return;
    }
    // The order of the draws below is part of the look: birth, velocity, spin, then tint. An extra
    // draw in between would change everything after it.
    ParticleDice dice(seed_, number);
    const Vec2 birth = dice.spreadBothWays() * style.birthArea / 2.f;
    const Vec2 velocity = style.velocity + dice.spreadBothWays() * style.velocitySpread;
    const Vec2 travelled = velocity * age + style.gravity * age * age / 2.f;
    const float angle = glm::radians(dice.spread() * style.spin * age);
    const Vec2 right =
        Vec2(std::cos(angle), std::sin(angle)) * std::lerp(style.startScale, style.endScale, life);

    if (!style.tints.empty()) {
        tint = tint * style.tints[dice.next() % style.tints.size()];
    }
    // The smaller of the two ramps wins: at life 0.06 the fade-in gives 0.5, at 0.8 the fade-out
    // gives 0.2 / 0.4 = 0.5, and in between the clamp holds it at 1.
    tint.a *= clamp01(std::min(life / kFadeIn, (1 - life) / kFadeOut));

    // The motion is added with y up before the flip to picture coordinates. The second axis is the
    // first turned a quarter, equally long, so the sprite is never sheared.
    const Plane plane{screenToPicture(screenPoint + birth + travelled), right, {-right.y, right.x}};
    plane.drawSprite(painter, style.sprite, Rect::around(Vec2(0), style.sprite.size()), tint);
}

} // namespace zestivo
