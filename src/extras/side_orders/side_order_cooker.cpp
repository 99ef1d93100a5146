/*
 * Starts side orders in free spots, at a press or when the pointer reaches the cooker, and runs
 * the cooker's own busy display. Both ways lead to placeSideOrder, which sets the flags that cook
 * and RunSideOrderTimer work from in each frame. The cooker's clock serves only its display and
 * the lesson, as each side order counts its own time against cookingTime().
 */
#include "extras/side_orders/side_order_cooker.h"

#include "common/tags.h"
#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "dishline/food.h"
#include "engine/core/log.h"
#include "extras/feedback.h"
#include "extras/side_orders/side_order_lesson.h"
#include "level/main_game_controller.h"
#include "level/serving/pointer_drag.h"

namespace zestivo {

/// How one restaurant's cooker differs from the others.
struct SideOrderCookerRules {
    int restaurant;
    /// Starts one side order whenever the pointer reaches it, at any level, and ignores the booster.
    bool isPickedByPointer = false;
    bool hasLesson = false;
};

namespace {

constexpr SideOrderCookerRules kCookers[] = {
    {.restaurant = kNoRestaurant, .isPickedByPointer = true},
    {.restaurant = 0},
    {.restaurant = 1},
    {.restaurant = 2},
    {.restaurant = 3},
    {.restaurant = 4},
    {.restaurant = 5, .isPickedByPointer = true},
    {.restaurant = 6},
    {.restaurant = 7},
    {.restaurant = 8, .hasLesson = true},
};

constexpr float kCookingTimeWithoutRestaurant = 8;

} // namespace

// The reference points into a static table, so it stays valid for as long as the cooker lives.
SideOrderCooker::SideOrderCooker(int restaurant) : rules_(rowOf(kCookers, restaurant)) {}

void SideOrderCooker::onWake() {
    cookingTime_ = rules_.restaurant == kNoRestaurant ? kCookingTimeWithoutRestaurant
                                                      : GameData::SideOrderCookingTime[rules_.restaurant];
    renderer_ = object().get<PictureRenderer>();
    // Kept because cook() overwrites the sprite with animation frames. It must be read before the
    // showBusy(false) below, which puts it back.
    originalSprite_ = renderer_->sprite;
    timerRing.reset();
    showBusy(false);
}

void SideOrderCooker::onRelease() {
    // A cooker picked by the pointer is handled in onFrame, so its press does nothing here.
    if (rules_.isPickedByPointer ||
        SharedPreferences::SelectedLevelOrg.get() < GameData::unlockSideOrderAtLevel) {
        return;
    }
    logError("Side dish is clicked");
    TutorialGate& tutorial = tutorialOf(rules_.restaurant);
    if (rules_.hasLesson && !tutorial.allows(side_order_lesson::kFry)) {
        return;
    }
    placeSideOrder();
    if (rules_.hasLesson && tutorial.isShowing(side_order_lesson::kFry)) {
        tutorial.ShowTut(side_order_lesson::kWait);
    }
}

void SideOrderCooker::onFrame() {
    if (!rules_.isPickedByPointer) {
        followFastCooking();
    } else if (PointerDrag::reaches(object())) {
        placeSideOrder();
    }
    cook();
    RunSideOrderTimer();

    // Asked every frame, so that the lesson also goes on when its side order was cooked before it began.
    TutorialGate& tutorial = tutorialOf(rules_.restaurant);
    if (rules_.hasLesson && !isCooking() && tutorial.isShowing(side_order_lesson::kWait)) {
        tutorial.ShowTut(side_order_lesson::kAddTopping);
    }
}

void SideOrderCooker::placeSideOrder() {
    bool startedAny = false;
    for (int index = 0; index < std::ssize(sideOrderPlacements); ++index) {
        // The cap is asked again for each spot, since each start takes a place from it. With three
        // free spots and room for two, the first two are filled and the third is skipped.
        if (!sideOrderPlacements[index]->isSideOrderSpotEmpty() ||
            !MainGameController::sideOrderCap().CanCreate) {
            continue;
        }
        startSideOrderIn(index);
        startedAny = true;
        if (rules_.isPickedByPointer) {
            logInfo("SideOrder placed for cooking");
            break;
        }
    }
    if (!startedAny) {
        shake(object());
        return;
    }
    // The clock starts over even if an earlier side order is still cooking. With a cooking time of
    // 8 seconds and a second start at second 5, the first side order is done at 8 and the cooker
    // stays busy until 13.
    currentTimer_ = 0;
    didUserPlaceSideOrder_ = true;
    canStartTimer_ = true;
    showBusy(true);
    jiggle(object());
    replay(pressSfx);
}

void SideOrderCooker::startSideOrderIn(int spotIndex) {
    // This place in the cap is held until SideOrder::leaveKitchen gives it back.
    MainGameController::sideOrderCap().take();
    SideOrderSpot& spot = *sideOrderPlacements[spotIndex];
    sideOrderPrefab.create(spot.object(), [&](Object& item) {
        item.setName(std::to_string(spotIndex));
        item.setTag(tags::kSideOrder);
        // Setting this handle is what makes the spot count as taken. The cooker is set along with
        // it, because the side order's onFrame reads its cooking time without a check.
        spot.sideOrder = item.get<SideOrder>();
        spot.sideOrder->cooker = *this;
    });
}

void SideOrderCooker::followFastCooking() {
    // The booster is applied once and then stays on for the life of this cooker.
    if (fastCookingEnabled_ || !SharedPreferences::isFastCookingSelected.get()) {
        return;
    }
    fastCookingEnabled_ = true;
    // Side orders that are already cooking read this time too, so they also finish on their next
    // frame.
    cookingTime_ = 0;
    timerRing.hide();
    // With the flag now set, this call lights the fire even when nothing is cooking.
    showBusy(isCooking());
}

void SideOrderCooker::cook() {
    if (!isCooking()) {
        return;
    }
    currentTimer_ += frameSeconds();
    if (currentTimer_ >= cookingTime_) {
        didUserPlaceSideOrder_ = false;
        showBusy(false);
    } else if (!animationSprites.empty()) {
        // The frame follows the scene's clock, not the cooking time. At 10 frames per second with
        // 4 sprites, second 1.25 gives frame 12, and 12 % 4 shows the first sprite.
        const auto frame = static_cast<std::size_t>(sceneSeconds() * framesPerSecond);
        renderer_->sprite = animationSprites[frame % animationSprites.size()];
    }
}

void SideOrderCooker::showBusy(bool isBusy) {
    if (fireOnPartical && (isBusy || fastCookingEnabled_)) {
        fireOnPartical->play();
    } else if (fireOnPartical) {
        fireOnPartical->stop();
    }
    if (anim) {
        anim->setEnabled(isBusy);
    }
    setActiveIfAny(CookingPartical, isBusy);
    setLooping(myAudioSource, isBusy);
    if (!isBusy) {
        renderer_->sprite = originalSprite_;
    }
}

void SideOrderCooker::RunSideOrderTimer() {
    // canStartTimer_ stays set while a tutorial is active, so the ring runs once the tutorial is
    // over.
    if (!canStartTimer_ || fastCookingEnabled_ || tutorialOf(rules_.restaurant).isTutorialActive) {
        return;
    }
    if (timerRing.advance(cookingTime_)) {
        canStartTimer_ = false;
        timerRing.reset();
    }
}

} // namespace zestivo
