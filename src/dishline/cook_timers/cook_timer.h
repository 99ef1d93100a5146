#pragma once

#include "engine/scene/component.h"

namespace zestivo {

class Cookware;

/// Takes food from raw to cooked to burnt while it is enabled, and has its cookware show each stage.
/// The pans' and the ovens' timers say what each change means for their food.
class CookTimer : public Component {
public:
    /// Seconds from raw to cooked, and from cooked to burnt.
    float cookingTime = 0;
    float burningTime = 0;

    bool isDishCooking = false;
    bool isDishCooked = false;
    bool isDishBurned = false;

    /// Empty unless the food is in one.
    Handle<Cookware> cookware() const { return cookware_; }
    /// Frees the cookware and stops the clock. The food stays as cooked or burnt as it is.
    void leaveCookware();

protected:
    explicit CookTimer(int restaurant) : restaurant_(restaurant) {}

    /// Starts from raw, with the restaurant's cooking time and what the boosters make of both times.
    void startOn(Cookware& cookware, float secondsToBurn);

    virtual bool isClockHeld() const { return false; }
    /// Asked in every frame from the one in which the cooking time is up.
    virtual bool mayTurnCooked() const { return true; }
    virtual void turnCooked() = 0;
    virtual void turnBurnt() = 0;

private:
    void onFrame() override;
    void cook();
    void overcook();

    int restaurant_;
    Handle<Cookware> cookware_;
    float currentTimer_ = 0;
    bool isBurnProof_ = false;
};

} // namespace zestivo
