/*
 * Each change of state goes through enter(), which hides both rings, switches the particles, lets
 * the derived class update its picture and chooses the loop for the new state. loop() keeps
 * isLooping_ in step with the source, and onFrame() reads it to silence the slot once the game is
 * over. An unset source or emitter is skipped.
 */
#include "dishline/cookware/cookware.h"

#include "common/audio/audio_controller.h"
#include "data/shared_preferences.h"

namespace zestivo {
namespace {

void setEmitting(Handle<ParticleEmitter> emitter, bool emitting) {
    if (emitter && emitting) {
        emitter->play();
    } else if (emitter) {
        emitter->stop();
    }
}

} // namespace

void Cookware::noteActiveSlot(int factoryID, int slotIndex) {
    SharedPreferences::ActiveDishID.set(factoryID);
    SharedPreferences::ActiveStoveID.set(slotIndex);
}

void Cookware::startCooking() {
    greenBar.reset();
    redBar.reset();
    enter(State::Cooking);
}

void Cookware::showCooked() {
    // The state changes first, because enter() may stop the source, and the one-shot sound plays
    // on that same source.
    enter(State::Cooked);
    playOnce(CookedSfx);
}

void Cookware::showBurnt() {
    enter(State::Burnt);
    playOnce(BurnedSfx);
}

void Cookware::makeEmpty() {
    enter(State::Empty);
}

void Cookware::resumeSound() {
    loop(loopFor(state_));
}

Sound Cookware::loopFor(State state) const {
    switch (state) {
        case State::Cooking:
            return preparingSfx;
        case State::Cooked:
            return BurningSfx;
        case State::Empty:
        case State::Burnt:
            break;
    }
    return {};
}

void Cookware::enter(State state) {
    // Set before updateLook() is called, since its overrides read the new state.
    state_ = state;
    greenBar.hide();
    redBar.hide();
    setEmitting(cookingPartical, state == State::Cooking || state == State::Cooked);
    setEmitting(burningPartical, state == State::Burnt);
    updateLook();
    loop(loopFor(state));
}

void Cookware::onFrame() {
    if (isLooping_ && SharedPreferences::isgameOver.get()) {
        loop({});
    }
}

void Cookware::loop(Sound sound) {
    if (!cookingSfx) {
        return;
    }
    // A sound that is already looping is not restarted, so cookware with one sound for several
    // states plays on without a break as the state changes.
    if (isLooping_ && sound == cookingSfx->clip && cookingSfx->isPlaying()) {
        return;
    }
    cookingSfx->stop();
    isLooping_ = sound && !SharedPreferences::isgameOver.get();
    if (isLooping_) {
        cookingSfx->clip = sound;
        AudioController::PlayEffectInLoop(*cookingSfx);
    }
}

void Cookware::playOnce(Sound sound) {
    if (cookingSfx && sound && !SharedPreferences::isgameOver.get()) {
        cookingSfx->playOneShot(sound);
    }
}

} // namespace zestivo
