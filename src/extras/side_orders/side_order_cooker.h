#pragma once

#include <vector>

#include "common/family.h"
#include "engine/display/particles.h"
#include "engine/motion/animator.h"
#include "engine/scene/templates.h"
#include "extras/side_orders/side_order_spot.h"
#include "level/serving/timer_ring.h"

namespace zestivo {

struct SideOrderCookerRules;

/// The fryer or pot of the side orders. A press starts one in each free spot, as far as the cap allows, and
/// the cooker shows that it is busy until the latest is done.
class SideOrderCooker : public Component {
public:
    explicit SideOrderCooker(int restaurant);

    /// Carries a SideOrder.
    Template sideOrderPrefab;
    std::vector<Handle<SideOrderSpot>> sideOrderPlacements;
    TimerRing timerRing;
    Handle<AudioSource> pressSfx;

    // How it shows that it is busy; a scene sets any of these.

    /// Burns all through a level with the fast-cooking booster.
    Handle<ParticleEmitter> fireOnPartical;
    Handle<Object> CookingPartical;
    Handle<Animator> anim;
    Handle<AudioSource> myAudioSource;
    /// Shown in turn; a single one is simply its busy look.
    std::vector<Sprite> animationSprites;
    float framesPerSecond = 0;

    float cookingTime() const { return cookingTime_; }
    bool isCooking() const { return didUserPlaceSideOrder_; }

private:
    void onWake() override;
    void onFrame() override;
    void onRelease() override;

    void placeSideOrder();
    void startSideOrderIn(int spotIndex);
    void followFastCooking();
    void cook();
    void showBusy(bool isBusy);
    void RunSideOrderTimer();

    const SideOrderCookerRules& rules_;
    Handle<PictureRenderer> renderer_;
    Sprite originalSprite_;
    float cookingTime_ = 0;
    /// Since the latest side order was started.
    float currentTimer_ = 0;
    bool didUserPlaceSideOrder_ = false;
    bool fastCookingEnabled_ = false;
    bool canStartTimer_ = false;
};

using SideOrderHandler = Member<SideOrderCooker, kNoRestaurant>;
using SideOrderHandler_0 = Member<SideOrderCooker, 0>;
using SideOrderHandler_1 = Member<SideOrderCooker, 1>;
using SideOrderHandler_2 = Member<SideOrderCooker, 2>;
using SideOrderHandler_3 = Member<SideOrderCooker, 3>;
using SideOrderHandler_4 = Member<SideOrderCooker, 4>;
using SideOrderHandler_5 = Member<SideOrderCooker, 5>;
using SideOrderHandler_6 = Member<SideOrderCooker, 6>;
using SideOrderHandler_7 = Member<SideOrderCooker, 7>;
using SideOrderHandler_8 = Member<SideOrderCooker, 8>;

} // namespace zestivo
