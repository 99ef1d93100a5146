/*
 * Puts one TutorialStep on the screen over a kitchen and takes it away again. show() first clears
 * what the previous step left, then measures the target, aims the two spotlights and the chalk at
 * it, opens the panel and locks the kitchen. The target is offered at once or, for a step that
 * waits, by the lightCustomer() routine once the customer sits. hide() stops that routine and
 * lifts the lock, the shade and the stopped time.
 */
#include "frontend/tutorials/tutorial_overlay.h"

#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/search.h"
#include "engine/system/audio.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/widget.h"
#include "frontend/tutorials/message_panel.h"
#include "level/customers/customer_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

using enum TutorialStep::Prompt;

// In pixels of the picture.
constexpr Vec2 kPanSize{136, 92};
constexpr float kHandLength = 130;
constexpr Vec2 kLightMargin{40, 44};
/// Takes in the timer ring beside what is cooking.
constexpr Vec2 kTimerMargin{76, 36};
/// A customer together with the order.
constexpr Vec2 kCustomerOffset{80, 6};
constexpr Vec2 kCustomerSize{390, 290};
/// Where the spotlights rest while they have nothing to show.
constexpr Vec2 kOffScreen{kPictureWidth / 2, -200};

/// The chalk is drawn just outside the light, where white shows.
constexpr float kRingScale = 1.3f;
/// In shares of the target's size, so that the hand leaves its middle in sight.
constexpr Vec2 kHandOffset{0.16f, -0.1f};

constexpr Vec3 kBeckon{0.25f, 0.25f, 0};
constexpr float kBeckonSeconds = 0.5f;
constexpr float kCustomerPollSeconds = 0.1f;

// A widget reports its own area. A station is measured by a collider on it or below it, in world
// units turned into pixels, but centred on the station's own position; without a collider it
// counts as kPanSize.
Rect screenAreaOf(const Object& target) {
    if (const Handle<Widget> widget = target.get<Widget>()) {
        return widget->screenArea();
    }
    const Handle<Collider> collider = target.getInChildren<Collider>();
    return Rect::around(worldToScreen(target.position()),
                        collider ? collider->size * kPixelsPerUnit : kPanSize);
}

// At scale 1 the light is 150 pixels across, so a size of 300 by 60 gives 2 by 0.4, and the second
// is raised to 0.6.
void aim(Object& spotlight, Vec2 screenPoint, Vec2 size) {
    // A smaller spotlight's shade would not reach the far corner.
    constexpr float kLeastScale = 0.6f;
    const Vec2 scale = size / (2 * TutorialOverlay::kSpotlightRadius);
    spotlight.setPosition({screenPoint, 0});
    spotlight.localScale = {std::max(scale.x, kLeastScale), std::max(scale.y, kLeastScale), 1};
}

Handle<CustomerController> seatedCustomer(std::string_view orderCode) {
    if (orderCode != TutorialStep::kAnyCustomer) {
        return longestWaitingCustomer(orderCode);
    }
    return firstSeatedCustomer();
}

} // namespace

void TutorialOverlay::show(const TutorialStep& step) {
    // A customer poll left from the last step would otherwise move the light and offer the old
    // target during this one.
    stopAllRoutines();
    timeHold->setActive(false);
    TutChalk->setActive(false);
    const Handle<Object> target = step.target.empty() ? nullptr : findObject(step.target);
    const Rect area = target ? screenAreaOf(*target) : Rect::around(kOffScreen, kPanSize);
    // Comes before the panel opens, because the panel is given the marker's area as set here. A
    // watched pan of 136 by 92 grows to 212 by 128, which makes room for the timer.
    aimAt(step.prompt == Watch ? Rect::around(area.centre(), area.size() + kTimerMargin) : area);
    // With all seats meant, the customers' side loses its shade altogether instead of getting a
    // light.
    TutBlackCustomer->setActive(step.customer != TutorialStep::kAllSeats);
    shade->setActive(!step.celebrates);

    using enum MessagePanel::Place;
    TutMain->show({.text = step.text,
                   .place = step.celebrates ? Centre : MessagePanel::placeClearOf(area.centre()),
                   .showsContinue = step.prompt == Continue,
                   .cheers = step.celebrates,
                   .anchor = target,
                   .lit = TutChalk->get<Widget>()->screenArea()});
    playSound(chime);

    // Locks everything first; offerTarget() then readmits the target or the whole kitchen. A
    // waiting step therefore needs a customer other than kAllSeats, since only lightCustomer()
    // offers its target later.
    lockKitchen();
    if (!step.waitsForCustomer) {
        offerTarget(step, target);
    }
    if (!step.customer.empty() && step.customer != TutorialStep::kAllSeats) {
        start(lightCustomer(step, target));
    }
    if (step.stopsTimeAfter) {
        after(*step.stopsTimeAfter, callTo(*timeHold, &Object::setActive, true));
    }
}

void TutorialOverlay::hide() {
    stopAllRoutines();
    lock_.EnableTouch();
    TutMain->hide();
    for (const Handle<Object>& part : {shade, TutChalk, timeHold}) {
        part->setActive(false);
    }
}

void TutorialOverlay::lockKitchen() {
    lock_.DisableTouch(*kitchen);
}

void TutorialOverlay::bringToFront() {
    object().parent()->moveToLastSibling();
}

// A press that misses both the marker and the widgets makes the chalk pulse. Real time keeps the
// pulse running while timeHold has stopped the game.
void TutorialOverlay::onFrame() {
    const Pointer& press = pointer();
    if (press.wentDown && !press.isOnWidget && TutChalk->isSelfActive() &&
        !TutChalk->get<Widget>()->contains(press.screenPoint)) {
        punchScale(*TutChalk, kBeckon, kBeckonSeconds, Clock::Real);
    }
}

void TutorialOverlay::aimAt(const Rect& screenArea) {
    aim(*TutBlack, screenArea.centre(), screenArea.size() + kLightMargin);
    aim(*TutBlackCustomer, screenArea.centre(), screenArea.size() + kLightMargin);
    TutChalk->setPosition({screenArea.centre(), 0});
    // Positions are in picture pixels, but widget sizes are in canvas units, hence the division.
    TutChalk->get<Widget>()->size = screenArea.size() / kCanvasScale;
    chalkRing->get<Widget>()->size = (screenArea.size() + kLightMargin) * kRingScale / kCanvasScale;
    // Near an edge of the picture the hand comes from the other side.
    const Vec2 from{screenArea.centre().x > kPictureWidth - kHandLength ? -1 : 1,
                    screenArea.centre().y < kHandLength ? -1 : 1};
    // The sign mirrors the picture of the hand and its offset together: for a target 136 wide it
    // sits 21.76 pixels to one side or the other.
    TutHand->localScale = {from, 1};
    TutHand->localPosition = {from * screenArea.size() * kHandOffset / kCanvasScale, 0};
}

void TutorialOverlay::offerTarget(const TutorialStep& step, Handle<Object> target) {
    TutChalk->setActive(static_cast<bool>(target));
    // While the food cooks, a tap on the marker must not count as the step's answer.
    TutChalk->get<Button>()->setInteractable(step.prompt != Watch);
    TutHand->setActive(step.prompt == Tap);
    if (step.leavesKitchenOpen) {
        lock_.EnableTouch();
    } else {
        lock_.DisableTouch(*kitchen, target);
    }
}

// Takes the step by value, because the routine goes on after show() has returned.
Routine TutorialOverlay::lightCustomer(TutorialStep step, Handle<Object> target) {
    while (!seatedCustomer(step.customer)) {
        co_await waitSeconds(kCustomerPollSeconds);
    }
    const Vec2 seat = worldToScreen(seatedCustomer(step.customer)->destination);
    aim(*TutBlackCustomer, seat + kCustomerOffset, kCustomerSize);
    // Any other step had its target offered in show(), so only the customer's light moves.
    if (step.waitsForCustomer) {
        offerTarget(step, target);
    }
}

} // namespace zestivo
