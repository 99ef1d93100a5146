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
    loop(preparingSfx);
}

void Cookware::showCooked() {
    enter(State::Cooked);
    loop(BurningSfx);
    playOnce(CookedSfx);
}

void Cookware::showBurnt() {
    enter(State::Burnt);
    loop({});
    playOnce(BurnedSfx);
}

void Cookware::makeEmpty() {
    enter(State::Empty);
    loop({});
}

void Cookware::resumeSound() {
    if (state_ == State::Cooking) {
        loop(preparingSfx);
    } else if (state_ == State::Cooked) {
        loop(BurningSfx);
    }
}

void Cookware::enter(State state) {
    state_ = state;
    greenBar.hide();
    redBar.hide();
    setEmitting(cookingPartical, state == State::Cooking || state == State::Cooked);
    setEmitting(burningPartical, state == State::Burnt);
    updateLook();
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
