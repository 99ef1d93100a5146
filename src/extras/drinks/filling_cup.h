#pragma once

#include <vector>

#include "engine/display/renderers.h"
#include "engine/system/audio.h"
#include "level/serving/timer_ring.h"

namespace zestivo {

/// Which of its sprites a cup shows. While it fills they run from 0 to `last` once, and then from `loopBack`
/// to `last` over and over.
struct FillFrames {
    /// As `ready`: the last sprite that the scene gives, however many there are.
    static constexpr int kFinalSprite = -1;

    int last;
    int loopBack;
    int ready;

    int frameAt(int step) const;
};

/// A cup that fills by itself, with an animation, a sound and a timer ring. Subclasses say how it is served.
class FillingCup : public Component {
public:
    float prepTime = 5;
    std::vector<Sprite> animationSprites;
    /// If set, it is shown in place of the ready frame.
    Sprite readySprite;
    /// Loops drinkFillSound while the cup fills, and plays DrinkPlacedSound when it is full.
    Handle<AudioSource> drinkFillSfx;
    Sound drinkFillSound;
    Sound DrinkPlacedSound;
    TimerRing drinkTimer;
    /// Shown while the cup fills.
    Handle<Object> drinkFiller;
    /// Shown while it is full and waits to be served.
    Handle<Object> readyMark;

    bool isDrinkReady() const { return isDrinkReady_; }

    /// Starts the next drink. The ring keeps a clock of its own, which ResetTimerValues() sets back.
    void emptyCup();
    void ResetTimerValues() { drinkTimer.reset(); }

protected:
    explicit FillingCup(FillFrames frames) : frames_(frames) {}

    void onWake() override;

    /// Takes the restaurant's drink time, or none while the fast-cooking booster is on.
    void followDrinkTimeOf(int restaurant);
    /// Pours for one frame; true in the frame in which the cup turns ready. A stilled cup fills unseen and
    /// unheard.
    bool fill(bool isStilled);
    void startFilling();
    /// Puts the cup back under its tap.
    void resetPosition();

private:
    void turnReady();
    void showPouring();
    Sprite readyLook() const;

    FillFrames frames_;
    Handle<PictureRenderer> renderer_;
    Sprite emptyCupSprite_;
    Vec3 initialPosition_{0};
    float currentTimer_ = 0;
    bool isDrinkReady_ = false;
};

} // namespace zestivo
