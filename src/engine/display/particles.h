#pragma once

#include "engine/core/clock.h"
#include "engine/display/renderers.h"

namespace zestivo {

/// What an emitter gives off. Lengths are in pixels of the picture with y up, however the object is turned or
/// scaled.
struct ParticleStyle {
    Sprite sprite{};
    float perSecond = 5;
    /// When above 0, this many at once in place of a stream.
    int burst = 0;
    float lifeSeconds = 1;
    /// Particles are born anywhere in a box of this size.
    Vec2 birthArea{0};
    Vec2 velocity{0};
    /// Each particle's velocity differs from `velocity` by up to this much either way.
    Vec2 velocitySpread{0};
    Vec2 gravity{0};
    float startScale = 1;
    float endScale = 1;
    /// Degrees a second, at most, either way.
    float spin = 0;
    /// Each particle takes one of these tints; none leaves it as drawn.
    std::vector<Color> tints{};
    Clock clock = Clock::Game;
};

/// Steam, smoke, sparks and confetti, in the world or on a canvas. A particle's path is a function of its
/// number and the time, so particles cost nothing until they are drawn and never touch the game's chance.
class ParticleEmitter final : public Renderer {
public:
    explicit ParticleEmitter(ParticleStyle initial) : style(std::move(initial)) {}

    ParticleStyle style;
    bool playsWhenEnabled = true;

    /// A stream that is playing carries on; a burst goes off again.
    void play();
    /// Those in the air live out their time.
    void stop();
    bool isPlaying() const { return playing_; }

    void draw(Painter& painter, const Space& world, Color tint) const override;
    void drawAt(Painter& painter, Vec2 screenPoint, Color tint) const;

private:
    void onEnable() override;
    void onDisable() override;
    void drawParticle(Painter& painter, Vec2 screenPoint, Color tint, int number, float age) const;

    double begunAt_ = 0;
    /// How long it gave off particles before it was stopped; negative while it has never played.
    double playedFor_ = -1;
    unsigned seed_ = 0;
    bool playing_ = false;
};

} // namespace zestivo
