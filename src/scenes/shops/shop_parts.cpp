/*
 * Builds the parts that the shop screens share: balances, a showpiece, a level lock and the
 * sparkles of a purchase. The last two functions are a pair that meet through child names:
 * addSparkles() leaves a waiting emitter on the card, and celebratePurchase() finds it later and
 * sets it off. The motions given a clock here use the real one.
 */
#include "scenes/shops/shop_parts.h"

#include "engine/display/particles.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "progression/wallet/counters.h"
#include "scenes/kit/motions.h"

namespace zestivo {
namespace {

constexpr float kBalanceX = 306;
constexpr float kBalanceWidth = 144;
constexpr float kBalanceInset = 8;

constexpr float kRaysReach = 1.6f;
constexpr float kTurnSeconds = 24;
constexpr Color kRaysColor = Color::hex(0xffc43d);

constexpr Vec3 kJump{0.35f, 0.35f, 0};
constexpr float kJumpSeconds = 0.7f;

} // namespace

void addBalances(Object& panel) {
    // Half the panel's height less the inset: a 520 high panel puts the counters at 252. The panel
    // must carry a Widget.
    const float y = panel.get<Widget>()->size.y / 2 - kBalanceInset;
    addCounter(panel, "CoinsOwned", "icons/coin", {-kBalanceX, y}, kBalanceWidth)
        .object()
        .add<CoinsCounter>();
    addCounter(panel, "GemsOwned", "icons/gem", {kBalanceX, y}, kBalanceWidth).object().add<GemsCounter>();
}

Image& addShowpiece(Object& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
    Object& group = addGroup(parent, std::move(name), at);
    Image& rays = addIcon(group, "Rays", "ui/rays", Vec2(0), side * kRaysReach);
    rays.color = kRaysColor;
    // A full turn at a steady speed ends at the angle it began with, so the loop shows no jump.
    const Track turn{.property = Property::Angle, .keys = {{0, 0}, {kTurnSeconds, -360, Ease::Linear}}};
    rays.object().add<Animator>().addState(
        "Turn", {.seconds = kTurnSeconds, .loops = true, .clock = Clock::Real, .tracks = {turn}});

    Image& picture = addIcon(group, "Picture", sprite, Vec2(0), side);
    addPulse(picture.object(), 0.04f, 2);
    return picture;
}

Object& addLevelLock(Object& parent, std::string name, Vec2 at, int level) {
    Object& lock = addGroup(parent, std::move(name), at);
    addIcon(lock, "Icon", "icons/lock", {0, 12}, 50);
    // The level counts from 0 and the words count from 1, so level 0 reads "Level 1".
    addText(lock, "Text", "Level " + std::to_string(level + 1), {0, -24}, {76, 24}, look::label(18));
    return lock;
}

void addSparkles(Object& card, Vec2 at) {
    const ParticleStyle style{.sprite = loadSprite("level/sparkle"),
                              .burst = 14,
                              .lifeSeconds = 0.8f,
                              .birthArea = {150, 120},
                              .velocity = {0, 70},
                              .velocitySpread = {190, 170},
                              .gravity = {0, -220},
                              .endScale = 0.2f,
                              .spin = 180,
                              .clock = Clock::Real};
    // Keeps the emitter from starting by itself, so that the burst waits for celebratePurchase().
    addGroup(card, "Sparkles", at).add<ParticleEmitter>(style).playsWhenEnabled = false;
}

void celebratePurchase(Object& card) {
    punchScale(*card.find("Picture"), kJump, kJumpSeconds, Clock::Real);
    card.find("Sparkles")->get<ParticleEmitter>()->play();
}

} // namespace zestivo
