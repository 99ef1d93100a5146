#pragma once

#include <array>

#include "data/restaurants.h"
#include "engine/input/pointer_listener.h"
#include "engine/system/assets.h"

namespace zestivo {

class Image;
class Text;

/// The wheel of restaurants. A position on it is an unlock index. Three holders, a third of a turn apart,
/// take turns in showing the restaurant in front and its two neighbours.
class WorldScrolling final : public PointerListener {
public:
    static constexpr int kHolders = 3;
    static constexpr float kStepDegrees = 360.f / kHolders;

    // The states of a building's animator
    static constexpr const char* kResting = "GoToIdeal";
    static constexpr const char* kPressed = "WorldBtnsPressed";
    static constexpr const char* kReleased = "BtnReleased";

    struct Holder {
        /// Carries the animator, with the picture below it.
        Handle<Object> building;
        Handle<Image> picture;
        Handle<Text> keyText;
    };

    static inline Published<WorldScrolling> instance;

    Handle<Object> wGlobTrans;
    /// Degrees a second, on average over a turn.
    float speedMultiplier = 145;
    std::array<Holder, kHolders> wIHolder;
    std::array<Sprite, kRestaurants.size()> unlockedWorlds;
    std::array<Sprite, kRestaurants.size()> lockedWorlds;
    /// Each is hidden at its end of the row.
    Handle<Object> leftBtn;
    Handle<Object> rightBtn;
    Sound turnSound;

    int currentPoint() const { return currentPoint_; }

    /// Turns forward at once to the latest unlocked restaurant, and never back.
    void GotoLatestRes();
    /// Redraws the pictures and the key texts.
    void SetWorldImages();
    void RightBtnPressed() { turnTo(currentPoint_ + 1); }
    void LeftBtnPressed() { turnTo(currentPoint_ - 1); }

    bool takesDrags() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onWake() override { instance = *this; }
    void onEnable() override { GotoLatestRes(); }

    void turnTo(int position);
    Routine turn(int from);
    void standAt(float position);
    const Holder& holderOf(int position) const { return wIHolder[position % kHolders]; }
    void animateFront(const char* state) const;

    int currentPoint_ = 0;
    int indexofUnlockedRestaurant_ = 0;
    RoutineHandle turning_;
    /// The press began on the building in front and has not become a drag.
    bool canRegisterClick_ = false;
};

} // namespace zestivo
