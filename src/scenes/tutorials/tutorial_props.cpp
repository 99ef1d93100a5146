/*
 * Builds the pieces that the tutorials share: a message panel with a chef, a speech bubble and a
 * Continue button, and a chalk marker with a ring and a tapping hand. Panel and marker are created
 * hidden, and the entrances here and the tap run on the real clock, so they keep moving while game
 * time stands still. Callers supply the actions and may change the returned objects afterwards.
 */
#include "scenes/tutorials/tutorial_props.h"

#include "engine/motion/animator.h"
#include "scenes/kit/motions.h"

namespace zestivo {
namespace {

// From the middle of the panel's foot.
constexpr Vec2 kChefAt{-142, 102};
constexpr Vec2 kSpeechAt{68, 122};

constexpr Vec2 kBoxSize{268, 156};
constexpr Vec2 kTextSize{240, 120};
constexpr float kTailOverhang = 5.6f;
constexpr Vec2 kContinueAt{0, -88};
constexpr Vec2 kContinueSize{168, 60};

constexpr float kSpringSeconds = 0.28f;
constexpr Vec2 kMarkerSize{110, 110};
constexpr float kTapSeconds = 0.8f;

/// Plays whenever the object is shown.
void addEntrance(Object& object, Property property, float from, float to, Ease ease) {
    const Track track{"", property, {{0, from}, {kSpringSeconds, to, ease}}};
    object.add<Animator>().addState("Show",
                                    {.seconds = kSpringSeconds, .clock = Clock::Real, .tracks = {track}});
}

void addSpeech(MessagePanel& panel, Action onContinue) {
    // Box, tail, text and button share this group, so that they spring up as one.
    Object& speech = addGroup(panel.object(), "Speech", kSpeechAt);
    addEntrance(speech, Property::Scale, 0.7f, 1, Ease::Back);
    panel.speech = speech;
    panel.box = addSliced(speech, "Box", look::kSpeech, Vec2(0), kBoxSize).object();
    // Hangs on the left side, towards the chef: x = -134 - 5.6 = -139.6, just past the edge of the
    // box.
    addImage(*panel.box, "Tail", "ui/speech-tail", {-kBoxSize.x / 2 - kTailOverhang, -14});
    panel.text = addText(speech, "Text", "", {0, 5}, kTextSize, look::body(26));

    const ButtonFace face{.text = "Continue", .size = kContinueSize};
    panel.continueButton = addButton(speech, "Continue", face, kContinueAt, std::move(onContinue)).object();
    addPulse(*panel.continueButton);
}

} // namespace

MessagePanel& addMessagePanel(Object& parent, Action onContinue) {
    MessagePanel& panel = addHidden(parent, "TutMain").add<MessagePanel>();
    panel.talking = loadSprite("ui/chef");
    panel.cheering = loadSprite("ui/chef-cheer");
    panel.chef = addImage(panel.object(), "Chef", "ui/chef", kChefAt);
    // Begins mirrored below the panel's foot, at y = -102, and rises to 102.
    addEntrance(panel.chef->object(), Property::Y, -kChefAt.y, kChefAt.y, Ease::Out);
    addSpeech(panel, std::move(onContinue));
    return panel;
}

Button& addChalkMarker(Object& parent, Action onPress) {
    Object& chalk = addHidden(parent, "Chalk");
    chalk.add<Widget>(kMarkerSize).pointerRole = PointerRole::TakesAndPassesOn;
    // The ring's period is that of a tap, so that ring and hand keep the same beat.
    addPulse(addImage(chalk, "Ring", "ui/chalk-ring").object(), 0.05f, kTapSeconds);
    addTappingHand(chalk);

    Button& button = chalk.add<Button>();
    button.onClick = std::move(onPress);
    // Goes with TakesAndPassesOn above: the marker reacts as the press begins, and the thing
    // beneath gets that press too. addMarker in world_tutorial.cpp reverses both, and they should
    // change together.
    button.clicksOnPress = true;
    button.changesLook = false;
    return button;
}

Object& addTappingHand(Object& parent) {
    Object& hand = addGroup(parent, "Hand");
    // The glove is down at 0.4 s and back at its lifted value at 0.8 s, so the loop has no seam.
    // On X it goes from 26 to 10 and back.
    const auto tap = [](Property property, float lifted, float down) {
        return Track{
            "Glove", property, {{0, lifted}, {kTapSeconds / 2, down, Ease::In}, {kTapSeconds, lifted}}};
    };
    addImage(hand, "Glove", "ui/hand");
    hand.add<Animator>().addState("Tap", {.seconds = kTapSeconds,
                                          .loops = true,
                                          .clock = Clock::Real,
                                          .tracks = {tap(Property::X, 26, 10), tap(Property::Y, -8, 6),
                                                     tap(Property::Scale, 1.05f, 0.9f)}});
    return hand;
}

} // namespace zestivo
