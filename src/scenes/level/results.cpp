/*
 * Builds what a finished level shows: a light dimming of the kitchen, confetti with a ribbon of
 * praise, and the parts the result popups share. addResults() creates all of it switched off and
 * leaves the shade and the celebration in the controller's fields. Their animations and the
 * confetti run on the real clock rather than the game's.
 */
#include "common/popups/animation_ending_event.h"
#include "data/shared_preferences.h"
#include "engine/display/particles.h"
#include "engine/motion/animator.h"
#include "level/main_game_controller.h"
#include "scenes/level/result_popups.h"
#include "scenes/level/shell_parts.h"

namespace zestivo {
namespace {

constexpr float kButtonsSpringSeconds = 0.25f;
constexpr float kCheerSeconds = 4.6f;

ParticleStyle confetti() {
    return {.sprite = loadSprite("level/confetti"),
            .perSecond = 22,
            .lifeSeconds = 4.2f,
            .birthArea = {kPictureWidth, 20},
            .velocity = {0, -190},
            .velocitySpread = {50, 60},
            .gravity = {0, -20},
            .spin = 320,
            .tints = {look::kGold, look::kGreen, look::kRed, Color::hex(0x5ab8f0), Color::hex(0xd864e8)},
            .clock = Clock::Real};
}

/// Confetti, and a word of praise that fills the wait for the win popup.
Object& addCelebration(Object& canvas) {
    Object& celebration = addHidden(canvas, "Celebration");
    Object& cheer = addImage(celebration, "Cheer", "ui/ribbon", {0, 110}, 1.4f).object();
    addText(cheer, "Text", "Well done!", {0, 14}, {380, 72}, look::title(50));
    // The keys fall at 0, 0.45, 4.3 and 4.6 seconds: the ribbon springs up, swells slowly from 1
    // to 1.06 while it is read, then shrinks to nothing. The last two follow kCheerSeconds, which
    // must stay above 0.75 to keep the keys in order.
    const Track inAndOut{
        "",
        Property::Scale,
        {{0, 0}, {0.45f, 1, Ease::Back}, {kCheerSeconds - 0.3f, 1.06f}, {kCheerSeconds, 0, Ease::In}}};
    cheer.add<Animator>().addState("Show",
                                   {.seconds = kCheerSeconds, .clock = Clock::Real, .tracks = {inAndOut}});
    addGroup(celebration, "Confetti", {0, kCanvasHeight / 2 + 30}).add<ParticleEmitter>(confetti());
    return celebration;
}

/// Dims the kitchen just before a result popup brings its own shade.
Object& addBlackScreen(Object& canvas) {
    Object& shade = addBackdrop(canvas, "BlackScreen", look::kShade.withAlpha(0.2f)).object();
    const Track fadeIn{"", Property::Opacity, {{0, 0}, {0.4f, 1}}};
    shade.add<Animator>().addState("Show", {.seconds = 0.4f, .clock = Clock::Real, .tracks = {fadeIn}});
    shade.setActive(false);
    return shade;
}

} // namespace

Object& buildResultPopup(Object& root, PopupFrame frame, float secondsUntilButtons) {
    AnimationEndingEvent& opened = root.add<AnimationEndingEvent>();
    // The event and the track must go into the frame before buildPopup() takes it by move.
    frame.events.push_back(
        {secondsUntilButtons, callTo(opened, &AnimationEndingEvent::OnAnimationFinishedPlaying)});
    // With 1.5 seconds, as for the win popup, the group has no size until 1.5 and its full size at
    // 1.75. The path names a group that is only created below, so the two names must match.
    frame.tracks.push_back(
        {"Bg/Buttons",
         Property::Scale,
         {{secondsUntilButtons, 0}, {secondsUntilButtons + kButtonsSpringSeconds, 1, Ease::Back}}});
    Object& panel = buildPopup(root, std::move(frame));
    // Left empty; the caller finds it by name and adds its own buttons.
    addGroup(panel, "Buttons", popupFoot(panel));
    return panel;
}

Text& addRewardCard(Object& panel, std::string name, const char* icon, Vec2 at) {
    Object& card = addSliced(panel, std::move(name), look::kCard, at, {110, 108}).object();
    addIcon(card, "Icon", icon, {0, 16}, 60);
    return addText(card, "Count", "0", {0, -31}, {96, 34}, look::label(26));
}

void addRateButton(Object& panel, Action rate) {
    if (!SharedPreferences::packageURL.get().empty()) {
        // The upper left corner, 14 units inwards on both axes: a panel of 460 by 396 gives (-216,
        // 184).
        const Vec2 corner = panel.get<Widget>()->size * Vec2(-0.5f, 0.5f) + Vec2(14, -14);
        addRoundButton(panel, "Rate", "icons/like", corner, std::move(rate), "ui/round-blue");
    }
}

void addResults(Object& canvas, MainGameController& controller) {
    controller.blackScreen = addBlackScreen(canvas);
    addGameOverPopup(canvas);
    addWinPopup(canvas);
    controller.AnimSnow = addCelebration(canvas);
}

} // namespace zestivo
