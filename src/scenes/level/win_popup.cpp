/*
 * Builds the win popup: three star sockets with gold stars that fall onto them one after another,
 * key marks, three reward cards and the buttons. Every part is handed to the WinPopup component or
 * to MedalDishes, which decide what to show. The timings belong together: the stars land at 0.6, 1
 * and 1.4 seconds, and the buttons follow at 1.5. The stars' animations and sparks run on the real
 * clock.
 */
#include "engine/display/particles.h"
#include "engine/motion/animator.h"
#include "engine/system/audio.h"
#include "level/popups/result_popups.h"
#include "progression/keys/medal_dishes.h"
#include "scenes/kit/motions.h"
#include "scenes/level/result_popups.h"

namespace zestivo {
namespace {

struct StarPlace {
    Vec2 at;
    float scale;
    float degrees;
    // Seconds from the start of the star's "Land" animation until it touches the socket. It must
    // not be less than kFallSeconds, or the fall would begin before time 0.
    float landsAfter;
    const char* sound;
};

constexpr std::array<StarPlace, 3> kStars{{
    {.at = {-108, 62}, .scale = 0.86f, .degrees = 14, .landsAfter = 0.6f, .sound = "sounds/star-1"},
    {.at = {0, 84}, .scale = 1.12f, .degrees = 0, .landsAfter = 1, .sound = "sounds/star-2"},
    {.at = {108, 62}, .scale = 0.86f, .degrees = -14, .landsAfter = 1.4f, .sound = "sounds/star-3"},
}};

constexpr float kFallSeconds = 0.25f;
constexpr float kSettleSeconds = 0.2f;
// Just after the last star lands at 1.4. Move it along when the stars' times change.
constexpr float kSecondsUntilButtons = 1.5f;
constexpr Vec2 kKeyOnStar{34, -36};
constexpr float kCardsY = -66;
constexpr float kCardSpacing = 122;

ParticleEmitter& addSparks(Object& star) {
    ParticleEmitter& sparks = addGroup(star, "Sparks")
                                  .add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/sparkle"),
                                                                      .burst = 14,
                                                                      .lifeSeconds = 0.7f,
                                                                      .velocitySpread = {210, 210},
                                                                      .endScale = 0.3f,
                                                                      .spin = 200,
                                                                      .tints = {look::kGold, Color{}},
                                                                      .clock = Clock::Real});
    // The star's animation sets the sparks off on landing; by themselves they would burst as soon
    // as the star is switched on.
    sparks.playsWhenEnabled = false;
    return sparks;
}

/// The empty star, and the gold one that falls onto it. Returns the gold one.
Object& addStar(Object& panel, int number, const StarPlace& place) {
    Object& socket =
        addImage(panel, "Star" + std::to_string(number), "ui/star-empty", place.at, place.scale).object();
    // Turning the socket tilts the gold star with it, since that is its child. The star's own
    // angle can therefore end at 0.
    socket.turn(place.degrees);
    Object& star = addImage(socket, "Earned", "ui/star", Vec2(0), place.scale).object();

    const float lands = place.landsAfter;
    // The first star is invisible until 0.35, hits the socket at 0.6 slightly too small, at 0.9,
    // and springs to its full size by 0.8. Until the fall begins, the opacity of 0 hides a star
    // that is already active.
    const float falls = lands - kFallSeconds;
    star.add<Animator>().addState(
        "Land",
        {.seconds = lands + kSettleSeconds,
         .clock = Clock::Real,
         .tracks = {{"", Property::Opacity, {{falls, 0}, {lands, 1, Ease::Out}}},
                    {"", Property::Angle, {{falls, 70}, {lands, 0, Ease::In}}},
                    {"",
                     Property::Scale,
                     {{falls, 2.8f}, {lands, 0.9f, Ease::In}, {lands + kSettleSeconds, 1, Ease::Back}}}},
         .events = {{lands, callTo(addSparks(star), &ParticleEmitter::play)},
                    {lands, [chime = loadSound(place.sound)] { playSound(chime); }}}});
    // Only the gold star is switched off, so a star that was not earned leaves its empty socket in
    // view.
    star.setActive(false);
    return star;
}

/// A key on the star that earns the level's key.
void addKeyMark(Object& panel) {
    Object& marks = addGroup(panel, "MedalDishes");
    marks.add<MedalDishes>().DishWithMedal = loadSprite("icons/key");
    addImage(marks, "Rays", "level/glow", Vec2(0), 0.7f);
    for (int star = 0; star < std::ssize(kStars); ++star) {
        // The offset shrinks and grows with the star, so the key sits on the same part of each.
        // For the first star: (-108 + 34 * 0.86, 62 - 36 * 0.86), about (-78.8, 31). The star's
        // tilt is not taken into account.
        const Vec2 at = kStars[star].at + kKeyOnStar * kStars[star].scale;
        addIcon(marks, "Dish0" + std::to_string(star + 1), "icons/key", at, 42);
    }
}

} // namespace

Object& addWinPopup(Object& canvas) {
    Object& root = addHidden(canvas, "GameWinPanel");
    WinPopup& popup = root.add<WinPopup>();
    Object& panel = buildResultPopup(root, {.title = "Level", .size = {460, 396}}, kSecondsUntilButtons);
    // "Level" is just the initial text of the title; the popup keeps a handle on it for the
    // number.
    popup.levelNumber = panel.find("Ribbon/Title")->get<Text>();
    addBob(addImage(root, "Chef", "ui/chef-cheer", {-380, -176}, 1.4f).object(), 8, 0.7f);

    for (int star = 0; star < std::ssize(kStars); ++star) {
        // Stars are numbered from 1 in object names but from 0 in the popup's array.
        popup.stars[star] = addStar(panel, star + 1, kStars[star]);
    }
    addKeyMark(panel);
    // Cards are 110 wide and 122 apart, which leaves gaps of 12 and takes 354 of the panel's 460
    // units.
    popup.CoinsCount = addRewardCard(panel, "Coins", "icons/coin", {-kCardSpacing, kCardsY});
    popup.GemsCount = addRewardCard(panel, "Gems", "icons/gem", {0, kCardsY});
    popup.MedalCount = addRewardCard(panel, "Keys", "icons/key", {kCardSpacing, kCardsY});

    // The group comes from buildResultPopup(), so the button stays at scale 0 until the group
    // springs up.
    addButton(*panel.find("Buttons"), "Continue", {.text = "Continue"}, Vec2(0),
              callTo(popup, &WinPopup::onContinueBtn));
    addRateButton(panel, callTo(popup, &WinPopup::RateUsClicked));
    return root;
}

} // namespace zestivo
