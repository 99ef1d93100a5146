/*
 * Turns the wheel of restaurants and sorts presses on it into clicks and drags. Buttons and drags
 * both end in turnTo, which moves currentPoint_ first, redraws the pictures and then starts the
 * routine that rotates the wheel to match. While that routine runs, further turns and new clicks
 * are refused. A click that lasts until release opens the restaurant in front, or the key popup if
 * it is still locked.
 */
#include "frontend/world/world_scrolling.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "engine/display/camera.h"
#include "engine/motion/animator.h"
#include "engine/system/audio.h"
#include "engine/widgets/widget.h"
#include "frontend/world/start_manager.h"
#include "progression/keys/level_progress.h"

namespace zestivo {
namespace {

constexpr int kLastPosition = kRestaurants.size() - 1;
/// The share of the screen's width that a drag must cover to turn the wheel.
constexpr float kDragToTurn = 0.07f;

} // namespace

void WorldScrolling::GotoLatestRes() {
    indexofUnlockedRestaurant_ = unlockIndexOf(SharedPreferences::latestUnlockedRestaurant.get());
    currentPoint_ = std::max(currentPoint_, indexofUnlockedRestaurant_);
    // A turn still running would go on setting the angle after the jump.
    turning_.stop();
    standAt(static_cast<float>(currentPoint_));
    SetWorldImages();
}

void WorldScrolling::SetWorldImages() {
    // At most three neighbouring positions are drawn, so each gets its own holder: around position
    // 4, positions 3, 4 and 5 go to holders 0, 1 and 2. At the ends the missing neighbour is left
    // out.
    const int first = std::max(currentPoint_ - 1, 0);
    const int last = std::min(currentPoint_ + 1, kLastPosition);
    for (int position = first; position <= last; ++position) {
        const Holder& holder = holderOf(position);
        const bool isOpen = position <= indexofUnlockedRestaurant_;
        holder.picture->sprite = isOpen ? unlockedWorlds[position] : lockedWorlds[position];
        holder.keyText->text = keyTally(kRestaurants[position].number);
    }
    leftBtn->setActive(currentPoint_ > 0);
    rightBtn->setActive(currentPoint_ < kLastPosition);
}

void WorldScrolling::turnTo(int position) {
    if (turning_.isRunning() || position < 0 || position > kLastPosition) {
        return;
    }
    const int from = std::exchange(currentPoint_, position);
    // Drawn before the wheel moves: going from 1 to 2, the holder that showed 0 now shows 3, the
    // new neighbour.
    SetWorldImages();
    playSound(turnSound, SharedPreferences::effectsVolumn.get());
    turning_ = start(turn(from));
}

Routine WorldScrolling::turn(int from) {
    // One step is 120 degrees, which at the default 145 a second takes about 0.83 seconds.
    const float seconds = kStepDegrees / speedMultiplier;
    for (float progress = 0; progress < 1; progress += frameSeconds() / seconds) {
        standAt(smoothStep(static_cast<float>(from), static_cast<float>(currentPoint_), progress));
        co_await nextFrame();
    }
    // The loop ends once progress reaches or passes 1, without drawing that value, so the exact
    // end angle is set here.
    standAt(static_cast<float>(currentPoint_));
    animateFront(kReleased);
}

void WorldScrolling::standAt(float position) {
    // Position 3 stands at 360 degrees, the same as position 0, which matches the remainder taken
    // in holderOf.
    wGlobTrans->setLocalAngles({0, 0, position * kStepDegrees});
}

void WorldScrolling::animateFront(const char* state) const {
    holderOf(currentPoint_).building->get<Animator>()->play(state);
}

void WorldScrolling::onPointerDown(const PointerEvent& event) {
    const Object& front = holderOf(currentPoint_).picture->object();
    canRegisterClick_ = !turning_.isRunning() && event.hovered.get() == &front;
    if (canRegisterClick_) {
        animateFront(kPressed);
    }
}

void WorldScrolling::onPointerDrag(const PointerEvent& event) {
    // The first drag event cancels the click, and the exchange keeps later ones from replaying the
    // animation.
    if (std::exchange(canRegisterClick_, false)) {
        animateFront(kResting);
    }
    // Measured from where the press began, so a drag that is held keeps the wheel turning.
    const float dragged = screenToViewport(event.screenPoint).x - screenToViewport(event.pressPoint).x;
    if (dragged >= kDragToTurn) {
        LeftBtnPressed();
    } else if (dragged <= -kDragToTurn) {
        RightBtnPressed();
    }
}

void WorldScrolling::onPointerUp(const PointerEvent& event) {
    if (!std::exchange(canRegisterClick_, false)) {
        return;
    }
    animateFront(kReleased);
    // A popup may have opened over the building while it was held.
    if (event.hovered.get() != &holderOf(currentPoint_).picture->object()) {
        return;
    }
    if (currentPoint_ > indexofUnlockedRestaurant_) {
        StartManager::instance->OpenKeyInfoPopup();
    } else {
        StartManager::instance->OpenSelectedRestaurant(currentPoint_);
    }
}

} // namespace zestivo
