/*
 * Sets up one pile of coins per seat, each with a hint floating above it, and the burst of coins
 * that goes with collecting. Piles and hints are created inactive. A pile's "Appear" animation
 * drops it onto the counter with a clink and switches its hint on at the end. The collecting
 * itself is left to the CollectCoins component on the pile, while the controller keeps a handle on
 * each pile by seat.
 */
#include "engine/display/camera.h"
#include "engine/display/particles.h"
#include "engine/input/collider.h"
#include "engine/motion/animator.h"
#include "engine/system/audio.h"
#include "level/main_game_controller.h"
#include "progression/wallet/collect_coins.h"
#include "scenes/kit/motions.h"
#include "scenes/level/shell_parts.h"

namespace zestivo {
namespace {

/// In pixels of the picture. The nearest pans can be tapped from y = 359 downwards.
constexpr float kPileY = 345;
constexpr Vec2 kTapSize{120, 76};
// The lower edge of the tap area, in the picture's pixels, which count downwards. It ends one
// pixel above the first row of the pans, so that a tap on a pan is not taken by the coins.
constexpr float kTapBottom = 358;
constexpr float kHintAbovePile = 56;

/// Just in front of the counter.
constexpr float kPileDepth = 0.085f;
constexpr float kDropSeconds = 0.35f;
constexpr float kSecondsUntilHint = 1;
constexpr float kSparkleSeconds = 1.2f;

// Both bursts fade within 0.7 seconds, so nothing visible is cut off when the object destroys
// itself after 1.2. At the mean speed a coin rises for about 0.42 seconds (380 / 900) and falls
// for the rest of its life.
void buildSparkle(Object& sparkle) {
    sparkle.add<AudioSource>(loadSound("sounds/coins")).playsWhenEnabled = true;
    sparkle.add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/coin"),
                                               .burst = 7,
                                               .lifeSeconds = 0.7f,
                                               .birthArea = {50, 10},
                                               .velocity = {0, 380},
                                               .velocitySpread = {130, 90},
                                               .gravity = {0, -900},
                                               .startScale = 0.8f,
                                               .endScale = 0.6f,
                                               .spin = 300});
    sparkle.add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/sparkle"),
                                               .burst = 8,
                                               .lifeSeconds = 0.6f,
                                               .velocitySpread = {150, 120},
                                               .endScale = 0.3f,
                                               .spin = 180});
    sparkle.destroyAfter(kSparkleSeconds);
}

Object& addHint(Object& hints, const std::string& name, Vec3 pileAt) {
    Object& hint = hints.addChild(name, pileAt + Vec3(0, kHintAbovePile / kPixelsPerUnit, 0));
    hint.add<SpriteRenderer>(loadSprite("level/pick-hint"));
    addBob(hint, 0.14f, 0.7f);
    hint.setActive(false);
    return hint;
}

Object& addPile(Object& piles, const std::string& name, Vec3 at, Object& hint) {
    Object& pile = piles.addChild(name, at);
    pile.add<SpriteRenderer>(loadSprite("level/coins"));
    // Moves the box up so that its lower edge meets kTapBottom: 345 - 358 + 38 = 25 pixels above
    // the pile's centre. The box then covers y = 282 to 358 of the picture.
    const Vec2 tapOffset{0, kPileY - kTapBottom + kTapSize.y / 2};
    pile.add<Collider>(kTapSize / kPixelsPerUnit, tapOffset / kPixelsPerUnit);
    pile.add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/sparkle"),
                                            .perSecond = 2,
                                            .lifeSeconds = 0.7f,
                                            .birthArea = {76, 40},
                                            .startScale = 0.8f,
                                            .endScale = 0.3f,
                                            .spin = 90});
    // The pile grows from 0.3 to full size in 0.35 seconds, then rests until the hint comes on at
    // 1 second. The state has to last until kSecondsUntilHint, because the hint's event sits on
    // its very end.
    pile.add<Animator>().addState(
        "Appear", {.seconds = kSecondsUntilHint,
                   .tracks = {{"", Property::Scale, {{0, 0.3f}, {kDropSeconds, 1, Ease::Back}}}},
                   .events = {{0, [clink = loadSound("sounds/coin")] { playSound(clink); }},
                              {kSecondsUntilHint, callTo(hint, &Object::setActive, true)}}});
    pile.setActive(false);
    return pile;
}

} // namespace

void addSeatCoins(Object& root, MainGameController& controller) {
    // Must be set before the loop, where each pile's CollectCoins takes it over.
    controller.AnimSparkle = Template("CoinSparkle", buildSparkle);
    Object& piles = root.addChild("CoinsHolder");
    Object& hints = root.addChild("PickCoins");
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const std::string name = "Coins0" + std::to_string(seat);
        const Vec3 at{controller.seatPositions[seat].x, pictureToWorld({0, kPileY}).y, kPileDepth};
        // The hint is made first because the pile's animation refers to it. Both bear the same
        // name under different parents.
        Object& pile = addPile(piles, name, at, addHint(hints, name, at));
        CollectCoins& collect = pile.add<CollectCoins>();
        // IDs count from 1, whereas names and the controller's array count from 0: seat 0 has
        // "Coins00", ID 1 and CollectableCoins[0].
        collect.coinsID = seat + 1;
        collect.AnimSparkle = controller.AnimSparkle;
        controller.CollectableCoins[seat] = pile;
    }
}

} // namespace zestivo
