#include "frontend/tutorials/world_overlay.h"

#include <glm/common.hpp>

#include "engine/core/clock.h"
#include "engine/system/audio.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"
#include "frontend/tutorials/world_step.h"

namespace zestivo {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kGlideSeconds = 0.07f;

/// An oval has to be this much larger than a box to take in its rounded corners.
constexpr float kOvalGrowth = 1.2f;
// In pixels of the picture.
constexpr Vec2 kLightMargin{12, 20};
constexpr Vec2 kRingMargin{34, 34};
/// Nearer than this to the right edge, the hand comes from the left.
constexpr float kRoomForHand = 120;
/// The hand taps beside the middle, by this share of the anchor's width, to leave its words in sight.
constexpr float kHandShare = 0.22f;

const Rect kNowhere = Rect::around({kPictureWidth / 2, -200}, {100, 100});

} // namespace

void WorldOverlay::holdPresses() {
    // The store puts itself in front of its siblings whenever it opens.
    object().moveToLastSibling();
    shield->setActive(true);
}

void WorldOverlay::show(const WorldStep& step, std::string_view text, Handle<Object> anchor) {
    holdPresses();
    const bool canGlide = scenery->isSelfActive() && anchor_ && anchor;
    anchor_ = anchor;
    isShowing_ = true;
    followAnchor(canGlide ? 0 : 1);

    scenery->setActive(true);
    ChalkImg->setActive(static_cast<bool>(anchor));
    hand->setActive(step.asksForTap);
    TutorialImg->show(
        {.text = text,
         .place = anchor ? MessagePanel::placeClearOf(anchor->position()) : MessagePanel::Place::Centre,
         .showsContinue = !step.asksForTap,
         .cheers = step.mood == WorldStep::Mood::Cheering,
         .anchor = anchor,
         .lit = ChalkImg->get<Widget>()->screenArea()});
    if (step.mood == WorldStep::Mood::Sad) {
        TutorialImg->chef->sprite = chiefSad;
    }
    playSound(chime);
}

void WorldOverlay::hide() {
    isShowing_ = false;
    shield->setActive(false);
    ChalkImg->setActive(false);
    TutorialImg->speech->setActive(false);
}

void WorldOverlay::onLateFrame() {
    if (!scenery->isSelfActive()) {
        return;
    }
    const float seconds = frameSeconds(Clock::Real);
    scenery->opacity = clamp01(scenery->opacity + (isShowing_ ? seconds : -seconds) / kFadeSeconds);
    if (isShowing_) {
        followAnchor(clamp01(seconds / kGlideSeconds));
    } else if (scenery->opacity == 0) {
        scenery->setActive(false);
    }
}

void WorldOverlay::followAnchor(float share) {
    const Rect area = anchor_ ? anchor_->get<Widget>()->screenArea() : kNowhere;
    const Vec3 centre{area.centre(), 0};
    const Vec2 oval = area.size() * kOvalGrowth;

    const Vec3 lightScale{(oval + kLightMargin) / (2 * kSpotlightRadius), 1};
    BlackImg->setPosition(glm::mix(BlackImg->position(), centre, share));
    BlackImg->localScale = glm::mix(BlackImg->localScale, lightScale, share);

    ChalkImg->setPosition(centre);
    ChalkImg->get<Widget>()->size = oval / kCanvasScale;
    chalkRing->get<Widget>()->size = (oval * kOvalGrowth + kRingMargin) / kCanvasScale;
    const float side = centre.x > kPictureWidth - kRoomForHand ? -1 : 1;
    hand->localPosition.x = side * kHandShare * area.size().x / kCanvasScale;
    hand->localScale.x = side;
}

} // namespace zestivo
