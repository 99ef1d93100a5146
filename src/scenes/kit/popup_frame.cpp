/*
 * Assembles a popup under `root`: backdrop, panel with its optional ribbon and cross, then a
 * shield, and last the Popup and the animator with its opening and closing clips. The clips find
 * their targets by the child names "Backdrop" and "Bg", so those names must stay the same in both
 * places.
 */
#include "scenes/kit/popup_frame.h"

#include <algorithm>

#include "common/popups/popup.h"
#include "engine/motion/animator.h"

namespace zestivo {
namespace {

constexpr float kSpringSeconds = 0.35f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.35f;

/// The ribbon and the cross stand half off the panel, so it sits a little low to look centred.
constexpr Vec2 kPanelAt{0, -8};
constexpr Vec2 kTitleAt{0, 10};
constexpr Vec2 kTitleBox{272, 52};
constexpr float kCrossInset = 14;
/// How far the ribbon keeps from the panel's corners, to leave room for the cross.
constexpr float kRibbonInset = 36;
constexpr float kFootInset = 16;

// Moves the tracks and events out of `frame`, so nothing may read them there afterwards.
Clip opening(PopupFrame& frame) {
    Clip clip{.seconds = kSpringSeconds,
              .clock = Clock::Real,
              .tracks = std::move(frame.tracks),
              .events = std::move(frame.events)};
    clip.tracks.push_back({"Backdrop", Property::Opacity, {{0, 0}, {kFadeSeconds, 1}}});
    clip.tracks.push_back({"Bg", Property::Opacity, {{0, 0}, {kFadeSeconds, 1}}});
    clip.tracks.push_back({"Bg", Property::Scale, {{0, 0.5f}, {kSpringSeconds, 1, Ease::Back}}});
    // The clip lasts until the latest last key or event: one at 0.9 stretches 0.35 seconds to 0.9.
    // A caller's track needs at least one key, and its latest must come last.
    for (const Track& track : clip.tracks) {
        clip.seconds = std::max(clip.seconds, track.keys.back().time);
    }
    for (const ClipEvent& event : clip.events) {
        clip.seconds = std::max(clip.seconds, event.time);
    }
    return clip;
}

Clip closing() {
    return {.seconds = Popup::kCloseSeconds,
            .clock = Clock::Real,
            .tracks = {
                {"Bg", Property::Scale, {{0, 1}, {0.1f, 1.05f}, {kShrinkSeconds, 0.4f, Ease::In}}},
                {"Bg", Property::Opacity, {{kShrinkSeconds - kFadeSeconds, 1}, {kShrinkSeconds, 0}}},
                {"Backdrop", Property::Opacity, {{kFadeSeconds, 1}, {Popup::kCloseSeconds, 0}}},
            }};
}

void addRibbon(Object& panel, const PopupFrame& frame) {
    Image& ribbon = addImage(panel, "Ribbon", "ui/ribbon", {0, frame.size.y / 2 - kTitleAt.y / 2});
    // Only ever shrinks the ribbon. A panel 460 wide leaves it 388; the title is its child and
    // shrinks along with it.
    const float scale = std::min(1.f, (frame.size.x - 2 * kRibbonInset) / ribbon.size.x);
    ribbon.object().localScale = {scale, scale, 1};
    addText(ribbon.object(), "Title", frame.title, kTitleAt, kTitleBox, look::title());
}

} // namespace

Object& buildPopup(Object& root, PopupFrame frame) {
    addBackdrop(root, "Backdrop");
    Object& panel = addSliced(root, "Bg", look::kPanel, kPanelAt, frame.size).object();
    if (!frame.title.empty()) {
        addRibbon(panel, frame);
    }
    if (frame.onClose) {
        // On a 460 by 360 panel the cross is centred at (216, 166), 14 in from the corner both
        // ways.
        Button& cross =
            makeButton(addImage(panel, "Close", "ui/close", frame.size / 2.f - kCrossInset), frame.onClose);
        cross.pressSound = loadSound("sounds/popup-close");
    }

    // Transparent, yet it takes the pointer while active. It is added after the panel and starts
    // switched off, in the Popup's keeping.
    Object& shield = addBackdrop(root, "Shield", Color{.a = 0}).object();
    shield.setActive(false);
    root.add<Popup>().shield = shield;
    root.add<Animator>().addState(Popup::kOpening, opening(frame)).addState(Popup::kClosing, closing());
    return panel;
}

Vec2 popupFoot(const Object& panel, float x) {
    // For a panel 360 high this is y = -164, 16 above its lower edge.
    return {x, kFootInset - panel.get<Widget>()->size.y / 2};
}

} // namespace zestivo
