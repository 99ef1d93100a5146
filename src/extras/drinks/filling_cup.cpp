/*
 * Keeps a cup's fill clock and turns it into sprites, sounds and markers. startFilling() zeroes
 * the clock; fill() adds a frame's time and shows the pouring or, once prepTime is reached, the
 * ready look, which stays until the next start. onWake() has to run before these, since it stores
 * the renderer, empty sprite and home position they use.
 */
#include "extras/drinks/filling_cup.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "extras/feedback.h"

namespace zestivo {
namespace {

constexpr float kSecondsPerFrame = 0.25f;

} // namespace

// With last 4 and loopBack 3 the loop is 2 long: steps 0 to 4 show themselves, step 5 gives 3,
// step 6 gives 4 and step 7 gives 3 again.
int FillFrames::frameAt(int step) const {
    const int loopLength = last - loopBack + 1;
    return step <= last ? step : loopBack + (step - loopBack) % loopLength;
}

void FillingCup::onWake() {
    renderer_ = object().get<PictureRenderer>();
    emptyCupSprite_ = renderer_->sprite;
    initialPosition_ = object().position();
}

void FillingCup::emptyCup() {
    logInfo("emptyCup()");
    startFilling();
}

void FillingCup::startFilling() {
    currentTimer_ = 0;
    isDrinkReady_ = false;
    renderer_->sprite = emptyCupSprite_;
    setActiveIfAny(readyMark, false);
}

void FillingCup::followDrinkTimeOf(int restaurant) {
    prepTime = SharedPreferences::isFastCookingSelected.get() ? 0 : GameData::DrinkPrepTime[restaurant];
}

bool FillingCup::fill(bool isStilled) {
    if (isDrinkReady_) {
        return false;
    }
    currentTimer_ += frameSeconds();
    // A prepTime of 0 is met on the first call, so such a cup skips the pouring altogether.
    if (currentTimer_ >= prepTime) {
        turnReady();
    } else if (isStilled) {
        setLooping(drinkFillSfx, false);
    } else {
        showPouring();
    }
    // True only once per fill, because a cup that was ready beforehand has already returned false
    // above.
    return isDrinkReady_;
}

void FillingCup::showPouring() {
    const int step = static_cast<int>(currentTimer_ / kSecondsPerFrame);
    renderer_->sprite = animationSprites.at(frames_.frameAt(step));
    setActiveIfAny(drinkFiller, true);
    if (drinkFillSfx) {
        drinkFillSfx->clip = drinkFillSound;
        setLooping(drinkFillSfx, true);
    }
}

void FillingCup::turnReady() {
    isDrinkReady_ = true;
    logInfo("isDrinkReady: True");
    renderer_->sprite = readyLook();
    setActiveIfAny(drinkFiller, false);
    setActiveIfAny(readyMark, true);
    bounce(object());
    if (drinkFillSfx) {
        // The pouring loop used this same source, so the clip is swapped before replay() stops the
        // loop and plays it once.
        drinkFillSfx->clip = DrinkPlacedSound;
        replay(drinkFillSfx);
    }
}

Sprite FillingCup::readyLook() const {
    if (readySprite) {
        return readySprite;
    }
    const bool showsFinal = frames_.ready == FillFrames::kFinalSprite;
    return showsFinal ? animationSprites.back() : animationSprites.at(frames_.ready);
}

void FillingCup::resetPosition() {
    moveTo(object(), initialPosition_, 0);
}

} // namespace zestivo
