/*
 * Lays out an advert on a canvas and records its motion as one clip, timed in beats of a jingle.
 * Helpers add the sky, street, crowd, confetti, words and controls in turn, and each appends its
 * keyframe tracks to a shared Storyboard. The finished clip then goes to an Animator on the
 * canvas, so track paths are relative to that canvas. Sound, advert logic and the screen that
 * receives the player's answer sit on the root instead.
 */
#include "scenes/services/house_clip_screen.h"

#include <fmt/core.h>

#include <array>

#include "engine/display/particles.h"
#include "engine/motion/animator.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/motions.h"
#include "services/stand_ins/house_clip.h"
#include "services/stand_ins/service_screen.h"

namespace zestivo {
namespace {

/// Of the jingle, to which everything moves.
constexpr float kBeat = 60.f / 104;
constexpr float kSpringSeconds = 0.4f;
// A beat lasts 60 / 104 = 0.577 s, so the title comes at 2.31 s and the slogan at 2.88 s.
constexpr float kTitleAt = 4 * kBeat;
constexpr float kSloganAt = 5 * kBeat;

// From left to right. Each name serves both as the object's name and as the sprite's name under
// "world/", so a new entry needs a picture there.
constexpr std::array kBuildings{"breakfast", "fish", "bistro", "donuts", "pizza", "burger", "indian"};
constexpr float kBuildingScale = 0.52f;
constexpr float kDegreesBetweenBuildings = 8.6f;

// The hill is the top of the world wheel, enlarged. These are in canvas units.
constexpr float kHillScale = 1.5f;
// The centre lies far below the stage's middle: with a ground radius of 922, the top of the hill
// comes to y = -1010 + 922 = -88.
constexpr Vec2 kHillCentre{0, -1010};
constexpr float kHillPictureRadius = 648;
constexpr float kGroundRadius = 922;
constexpr float kBuildingLift = 80;

struct Guest {
    // Names the guest's group and picks the sprite, so "man2" shows "customers/man2-delighted".
    // Names must differ, because the tracks find the groups by path.
    const char* name;
    float x;
};
constexpr std::array<Guest, 6> kGuests{
    {{"man2", -400}, {"woman1", -270}, {"child1", -150}, {"child2", 150}, {"man3", 270}, {"woman2", 400}}};
constexpr float kGuestY = -232;
constexpr float kBelowTheScreen = -430;

/// The advert while it is being laid out: where its pictures go, and how they move.
struct Storyboard {
    // Held by reference, so the stage must outlive the storyboard. An actor has to be below it for
    // its path to be cut correctly.
    Object& stage;
    Clip clip{.seconds = HouseClip::kSeconds, .clock = Clock::Real};

    // Stores the actor's path rather than the actor. The stage's own path and the slash after it
    // are cut off, which leaves, for example, "Hill/fish/Plot". Renaming or moving an actor after
    // this call would leave its track pointing at the old path.
    void animate(const Object& actor, Property property, std::vector<Keyframe> keys) {
        const std::string pathFromStage = actor.path().substr(stage.path().size() + 1);
        clip.tracks.push_back({pathFromStage, property, std::move(keys)});
    }

    void springUp(const Object& actor, float time) {
        animate(actor, Property::Scale, {{time, 0}, {time + kSpringSeconds, 1, Ease::Back}});
    }

    void riseFromBelow(const Object& actor, float time) {
        // The actor's present height becomes its resting place, so it must be positioned before
        // this is called.
        const float y = actor.localPosition.y;
        animate(actor, Property::Y, {{time, kBelowTheScreen}, {time + kSpringSeconds, y, Ease::Back}});
    }
};

void addSky(Storyboard& board) {
    addBackdrop(board.stage, "Backdrop");
    addImage(board.stage, "Sky", "world/sky");
    const Object& rays = addImage(board.stage, "Rays", "ui/rays", {0, 150}, 2.4f).object();
    board.animate(rays, Property::Angle, {{0, 0}, {HouseClip::kSeconds, -60, Ease::Linear}});
    // The rays stay faint until the title comes, then brighten from 0.25 to 0.7 during the one
    // beat before the slogan.
    board.animate(rays, Property::Opacity, {{0, 0.25f}, {kTitleAt, 0.25f}, {kSloganAt, 0.7f}});
    addBob(addImage(board.stage, "LeftCloud", "world/cloud-1", {-400, 130}).object(), 10, 2 * kBeat);
    // The opposite sign makes this cloud bob against the left one.
    addBob(addImage(board.stage, "RightCloud", "world/cloud-2", {400, 110}).object(), -10, 2 * kBeat);
}

// Each building hangs on a spoke that starts at the hill's centre. Turning the spoke carries its
// plot round the arc and tilts the building with the slope, so no positions on the curve need
// working out.
void addStreet(Storyboard& board) {
    Object& hill = addGroup(board.stage, "Hill", kHillCentre);
    addImage(hill, "Ground", "world/globe-third", {0, kHillPictureRadius}, kHillScale);
    for (std::size_t place = 0; place < kBuildings.size(); ++place) {
        Object& spoke = addGroup(hill, kBuildings[place]);
        // With seven buildings the middle place is 3. Place 0 gives 3 and a turn of 25.8 degrees,
        // place 3 gives 0, and place 6 gives -25.8 degrees.
        const float placesLeftOfMiddle = (kBuildings.size() - 1) / 2.f - static_cast<float>(place);
        spoke.turn(placesLeftOfMiddle * kDegreesBetweenBuildings);

        Object& plot = addGroup(spoke, "Plot", {0, kGroundRadius});
        const std::string sprite = fmt::format("world/{}", kBuildings[place]);
        // The picture pulses while the plot around it springs up, so the two motions work on
        // different objects. The plot's origin is on the ground and the picture is lifted above
        // it, which makes the building grow out of the hill.
        addPulse(addImage(plot, "Building", sprite, {0, kBuildingLift}, kBuildingScale).object(), 0.03f,
                 kBeat);
        // Half a beat apart: the first starts at 0 s and the seventh at 1.73 s, so all are up by
        // 2.13 s, before the title.
        board.springUp(plot, static_cast<float>(place) * kBeat / 2);
    }
}

// The chef rises at once, and the guests follow from left to right, half a beat apart, from 0.58 s
// to 2.02 s. The outer group rises while the picture inside it bobs, so neither motion overwrites
// the other.
void addCrowd(Storyboard& board) {
    float time = kBeat;
    float hop = 10;
    for (const Guest& guest : kGuests) {
        Object& place = addGroup(board.stage, guest.name, {guest.x, kGuestY});
        const std::string sprite = fmt::format("customers/{}-delighted", guest.name);
        // Neighbours hop in opposite directions. Starting half a hop off centre, at -5 for a hop
        // of 10 and at 5 for a hop of -10, balances the two.
        addBob(addImage(place, "Guest", sprite, {0, -hop / 2}).object(), hop, kBeat);
        board.riseFromBelow(place, time);
        time += kBeat / 2;
        hop = -hop;
    }
    Object& chef = addGroup(board.stage, "Chef", {0, -208});
    addSway(addImage(chef, "Picture", "ui/chef-cheer").object(), 3, 2 * kBeat);
    board.riseFromBelow(chef, 0);
}

void addConfetti(Storyboard& board) {
    Object& confetti = addHidden(board.stage, "Confetti", {0, 170});
    confetti.add<ParticleEmitter>(ParticleStyle{.sprite = loadSprite("level/confetti"),
                                                .burst = 70,
                                                .lifeSeconds = 2.6f,
                                                .birthArea = {400, 60},
                                                .velocity = {0, 160},
                                                .velocitySpread = {380, 220},
                                                .gravity = {0, -300},
                                                .spin = 400,
                                                .tints = {look::kGold, look::kRed, look::kGreen, Color{}},
                                                .clock = Clock::Real});
    // A stepped key has no values in between, which suits an on/off property: the emitter is
    // switched on at the moment the title appears.
    board.animate(confetti, Property::Active, {{0, 0}, {kTitleAt, 1, Ease::Step}});
}

void addWords(Storyboard& board) {
    const Object& question =
        addText(board.stage, "Question", "Feeling hungry?", {0, 170}, {640, 110}, look::title(72)).object();
    // The question springs up, swells slowly to 1.1 until 2.02 s, then shrinks to nothing by 2.31
    // s. That is when the title starts to grow in nearly the same spot, so the two don't overlap.
    board.animate(
        question, Property::Scale,
        {{0, 0}, {kSpringSeconds, 1, Ease::Back}, {kTitleAt - kBeat / 2, 1.1f}, {kTitleAt, 0, Ease::In}});
    board.springUp(addImage(board.stage, "Title", "world/title", {0, 198}, 0.86f).object(), kTitleAt);
    const Text& slogan = addText(board.stage, "Slogan", "Seven restaurants, one happy family!", {0, 100},
                                 {640, 46}, look::title(32));
    board.springUp(slogan.object(), kSloganAt);
}

void addControls(Storyboard& board, ServiceScreen& screen) {
    Image& progress = addBar(board.stage, "Progress", {-392, 262}, {190, 24});
    // Runs evenly over the whole length of the clip, so the bar is full just as the clip ends.
    board.animate(progress.object(), Property::Fill, {{0, 0}, {HouseClip::kSeconds, 1, Ease::Linear}});
    addPulse(addIcon(board.stage, "Gift", "icons/gift", {-290, 264}, 52).object(), 0.1f, kBeat);
    addText(board.stage, "Hint", "Watch for your reward", {-392, 227}, {200, 26}, look::label(18));

    // Skipping answers the screen with false, which the hint below the button spells out as no
    // reward.
    addButton(board.stage, "Skip",
              {.text = "Skip", .icon = "icons/skip", .slice = look::kBlueButton, .size = {140, 58}},
              {446, 256}, callTo(screen, &ServiceScreen::answer, false));
    addText(board.stage, "SkipHint", "No reward", {446, 216}, {140, 26}, look::label(18));
}

} // namespace

void buildHouseClip(Object& root, Object& canvas) {
    AudioSource& jingle = root.add<AudioSource>(loadSound("sounds/house-clip"));
    HouseClip& advert = root.add<HouseClip>();
    advert.jingle = jingle;
    advert.rewardSound = loadSound("sounds/reward");
    ServiceScreen& screen = root.add<ServiceScreen>();

    Storyboard board{canvas};
    addSky(board);
    addStreet(board);
    addCrowd(board);
    addConfetti(board);
    addWords(board);
    addControls(board, screen);
    // This must come last: the clip is moved out of the storyboard, so a track added afterwards
    // would never reach the Animator.
    canvas.add<Animator>().addState("Advert", std::move(board.clip));
}

} // namespace zestivo
