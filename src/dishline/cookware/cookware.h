#pragma once

#include "engine/display/particles.h"
#include "engine/system/audio.h"
#include "level/serving/timer_ring.h"

namespace zestivo {

/// A slot that cooks one thing at a time, and lets the player see and hear how far that thing is. The food's
/// own timer tells it. The scene may leave any of the fields unset.
class Cookware : public Component {
public:
    Handle<AudioSource> cookingSfx;
    /// Loops while the food cooks, and from then until it burns.
    Sound preparingSfx;
    Sound BurningSfx;
    /// Played once.
    Sound CookedSfx;
    Sound BurnedSfx;

    Handle<ParticleEmitter> cookingPartical;
    Handle<ParticleEmitter> burningPartical;
    /// The one fills while the food cooks, the other while it waits to burn.
    TimerRing greenBar;
    TimerRing redBar;

    bool isCookingWareEmpty() const { return state_ == State::Empty; }

    /// Notes in the preferences what was started last, and where.
    static void noteActiveSlot(int factoryID, int slotIndex);

    void startCooking();
    void showCooked();
    void showBurnt();
    /// Frees the slot, and ends its sound, its rings and its smoke.
    void makeEmpty();
    /// It falls silent while its food is in the player's hand, and carries on if that is put back.
    void interruptSound() { loop({}); }
    void resumeSound();

protected:
    enum class State { Empty, Cooking, Cooked, Burnt };

    State state() const { return state_; }
    /// Follows every change of state.
    virtual void updateLook() {}
    /// What it loops in that state; no sound is silence.
    virtual Sound loopFor(State state) const;
    /// In place of what it was playing, unless it is looping that already; no sound is silence.
    void loop(Sound sound);
    /// Silences it once the level is over; an override calls it.
    void onFrame() override;

private:
    void enter(State state);
    void playOnce(Sound sound);

    State state_ = State::Empty;
    bool isLooping_ = false;
};

/// The slot that belongs to no restaurant only keeps its state.
using CookingWareHandler = Cookware;

} // namespace zestivo
