// A customer's coming, waiting and going. Being served is in customer_serving.cpp.

#include "level/customers/customer_controller.h"

#include <cmath>

#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/system/audio.h"
#include "level/controller/panels.h"
#include "level/customers/candy_rain.h"
#include "level/customers/customer_animation.h"
#include "level/customers/customer_sounds_manager.h"
#include "level/customers/introductions.h"
#include "level/customers/order_bubble.h"
#include "level/customers/patience_bar.h"
#include "level/hud/top_bar.h"
#include "level/main_game_controller.h"
#include "level/popups/stand_aside.h"
#include "level/set_active.h"
#include "level/targets/target_handler.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

constexpr int kLowestNameNumber = 100;
constexpr int kNameNumbersEnd = 10000;

// In points for each level number: at level 20 a customer starts with 10 points less.
constexpr float kPatienceLostPerLevel = 0.5f;
constexpr float kTutorialPatience = 40;
// Points for each second of game time, so 60 points last 50 seconds.
constexpr float kPatienceLostPerSecond = 1.2f;
constexpr float kFrozenPollSeconds = 2;

constexpr float kWalkingSpeed = 6;
constexpr float kBobHeight = 0.125f;
constexpr float kBobRadiansPerSecond = 10;
// Above the entrance
constexpr float kWalkInHeight = 1.4f;
constexpr float kWalkOutHeight = 1.2f;
constexpr float kWalkOutDepth = 0.4f;
constexpr float kExitX = 10;
/// Customers come in at half speed in this global level until the player has learnt to pause.
constexpr int kPauseLessonLevel = 13;

constexpr float kBarGoesSeconds = 0.3f;
constexpr float kBubbleGoesSeconds = 0.4f;
constexpr float kStepBackSeconds = 0.2f;

bool areLikesWanted() {
    return TargetHandler::likes != kNoTarget;
}

// Moves the walker right by one frame's distance and bobs it around the given height. The phase is
// in seconds; a whole bob takes about 0.63, so random phases keep customers from bobbing in step.
void takeStep(Object& walker, float height, float phase) {
    const auto bob = static_cast<float>(std::sin((runSeconds() + phase) * kBobRadiansPerSecond));
    walker.localPosition.x += frameSeconds() * kWalkingSpeed;
    walker.localPosition.y = height + kBobHeight * bob;
}

} // namespace

void CustomerController::onWake() {
    object().setName("Customer_" + std::to_string(randomInt(kLowestNameNumber, kNameNumbersEnd)));
    animation_ = object().get<CustomerAnimation>();
    voice_ = object().getInChildren<CustomerSoundsManager>();
    restaurant_ = prefs::SelectedRestaurant.get();
    creationTime = runSeconds();
    // Kept before the walk begins, because each step overwrites the height, and both walks measure
    // theirs from this one.
    startingHeight_ = object().localPosition.y;

    const float patience =
        areLikesWanted() ? GameData::CustomerPatienceInLikesLevels : GameData::CustomerPatienceNormal;
    setFullPatience(patience - kPatienceLostPerLevel * static_cast<float>(prefs::SelectedLevelOrg.get()));
    if (tutorialOf(kBreakfastRestaurant).isTutorialActive) {
        customerPatience = kTutorialPatience;
    }
    start(goToSeat());
}

void CustomerController::onFirstFrame() {
    if (restaurant_ == kPizzaRestaurant) {
        // Raises the full and the current patience together, and the mark for a like by half as
        // much: with 8 extra, 40 points become 48 and the mark moves from 20 to 24.
        setFullPatience(customerPatience + extraTime);
    }
}

Routine CustomerController::goToSeat() {
    const float phase = randomUnit();
    const bool dawdles = prefs::SelectedLevel.get() == kPauseLessonLevel && !prefs::isPauseTutCompleted.get();
    while (object().localPosition.x < destination.x) {
        takeStep(object(), startingHeight_ + kWalkInHeight, phase);
        co_await nextFrame();
        // A step covers one frame's time, so taking it every second frame halves the speed.
        if (dawdles) {
            co_await nextFrame();
        }
    }
    sitDown();
    co_await waitForOrder();
}

void CustomerController::sitDown() {
    // The last step can overshoot the seat and leaves the height in mid-bob, so both are set
    // exactly.
    object().localPosition = destination;
    isOnSeat = true;
    if (AriveOnseat) {
        playSound(AriveOnseat, prefs::effectsVolumn.get());
    }
    if (requestBubble) {
        requestBubble->object().setActive(true);
    }
    if (patienceBar) {
        patienceBar->show(areLikesWanted());
    }
}

// Drains or refills the patience once a frame until leave() has been called, from here or from
// elsewhere.
Routine CustomerController::waitForOrder() {
    while (true) {
        co_await nextFrame();
        if (isLeaving) {
            co_return;
        }
        // Freezing goes before filling, so a refill waits until the freeze is over. The freeze is
        // polled every 2 seconds, so patience may hold a little longer than the freeze itself.
        if (prefs::isPatienceFreezed.get()) {
            co_await waitSeconds(kFrozenPollSeconds);
        } else if (prefs::isPatienceFilled.get()) {
            refillPatience();
        } else {
            losePatience(frameSeconds() * kPatienceLostPerSecond);
        }
    }
}

void CustomerController::setFullPatience(float patience) {
    customerPatience = patience;
    currentCustomerPatience = patience;
    // A customer who leaves with at least half of the full patience gives a like.
    patienceForLikes_ = patience / 2;
}

void CustomerController::losePatience(float points) {
    currentCustomerPatience -= points;
    if (patienceBar) {
        // The bar works in shares of the full patience: losing 1.2 points of 40 moves it by -0.03.
        patienceBar->change(-points / customerPatience);
        if (currentCustomerPatience <= patienceForLikes_) {
            patienceBar->hideLike();
        }
    }
    if (currentCustomerPatience <= 0) {
        giveUp();
    }
}

void CustomerController::refillPatience() {
    // This also lifts the patience back over the half mark, so a like can be earned again.
    currentCustomerPatience = customerPatience;
    if (patienceBar) {
        patienceBar->change(1);
    }
}

void CustomerController::receiveCandy() {
    logInfo("{} received a candy!", object().name());
    refillPatience();
}

// The way out for a customer whose patience has run out. It adds the loss to the count on top of
// what leave() does for every departure.
void CustomerController::giveUp() {
    if (voice_) {
        voice_->PlayLeaveSound();
    }
    // Called before leave(), which takes this customer off the count that the routine reads.
    start(showLeavingMessage());
    if (const Handle<FallingCandyMain> rain = object().get<FallingCandyMain>()) {
        rain->setEnabled(false);
    }
    leave();
    prefs::totalLossCustomer.add(1);
}

Routine CustomerController::showLeavingMessage() {
    const Handle<MainGameController> game = *MainGameController::Instance;
    // The count still includes this customer, so 1 means that nobody else is to come.
    const bool isLastCustomer = prefs::NoOfRemainingCustomers.get() <= 1;
    if (!game || isLastCustomer || !game->offerContinue(MainGameController::GameOverReason::NLC)) {
        co_return;
    }
    canShowLeavingMsg = true;
    setActiveIfAny(BlackImg, true);
    standAside(*game->panel(panels::kLostCustomerOffer), object().position().x);
    // The flag is shared by all customers and is cleared from outside this routine once the offer
    // is answered; the room stays dark until then.
    while (canShowLeavingMsg) {
        co_await nextFrame();
    }
    setActiveIfAny(BlackImg, false);
}

void CustomerController::leave() {
    // The flag is raised before anything is counted, so the like, the remaining customers and the
    // coins are settled once for each customer.
    if (std::exchange(isLeaving, true)) {
        return;
    }
    isOnSeat = false;
    // Number 0 is the first customer, whose departure completes the level's introduction, if it
    // has one.
    if (customerID <= 0) {
        markIntroduced(restaurant_, prefs::SelectedLevelOrg.get());
    }
    // One who has given up is at zero or below, and so misses a positive half mark.
    if (currentCustomerPatience >= patienceForLikes_) {
        giveLike();
    }
    prefs::NoOfRemainingCustomers.add(-1);
    CheckCustomerCoins();
    start(walkOut());
}

void CustomerController::giveLike() {
    prefs::LikesFromCustomers.add(1);
    TopBar::FillLikesBar();
    // The like counts in each level, but the bar celebrates it only where likes are a target.
    if (patienceBar && areLikesWanted()) {
        patienceBar->celebrateLike();
    }
}

// Someone who paid for at least one item raises the flag that SeatCoins turns into coins.
// Otherwise the seat's coins are marked as collected straight away, as there are none to wait for.
void CustomerController::CheckCustomerCoins() const {
    const bool hasPaid = totalProductsReceived_ > 0;
    (hasPaid ? prefs::isCustomerLeaving : prefs::isCoinsCollected).at(mySeat).set(true);
}

// Runs after the books are closed in leave(): the bar goes first, then the bubble, then the
// customer walks off, and the seat is given back only at the very end.
Routine CustomerController::walkOut() {
    if (patienceBar) {
        patienceBar->vanish();
    }
    co_await waitSeconds(kBarGoesSeconds);
    if (requestBubble) {
        requestBubble->vanish();
    }
    co_await waitSeconds(kBubbleGoesSeconds);

    object().localPosition.z = kWalkOutDepth;
    // They step back from the counter, and so sink a little behind it.
    float sunk = 0;
    while (object().localPosition.x < kExitX) {
        // Goes from 0 to 1 in 0.2 seconds, so after 0.1 the customer is halfway between the seat's
        // height and the walking height. The clamp holds that height for the rest of the way.
        sunk = clamp01(sunk + frameSeconds() / kStepBackSeconds);
        takeStep(object(), smoothStep(destination.y, startingHeight_ + kWalkOutHeight, sunk), 0);
        co_await nextFrame();
    }
    // The game controller may be gone before the customer is.
    if (MainGameController::Instance) {
        MainGameController::Instance->availableSeatForCustomers.at(mySeat) = true;
    }
    object().destroy();
}

} // namespace zestivo
