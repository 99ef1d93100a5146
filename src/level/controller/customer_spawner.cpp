/*
 * Lets customers into a level one at a time and handles the moment when none are left to come.
 * After setUp and open, UpDateCustomers runs each frame and creates a customer, follows the
 * tutorial's rule or turns to the out-of-customers handling. Each newcomer clears
 * canCreateNewCustomer_, and a routine sets it again after a gap. The seats, the stored keys and
 * the finish flag are shared with the rest of the level.
 */
#include "level/controller/customer_spawner.h"

#include "common/tags.h"
#include "common/tutorial_gate.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/chance.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "level/controller/level_score.h"
#include "level/controller/panels.h"
#include "level/customers/customer_controller.h"
#include "level/customers/introductions.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

constexpr int kShortestGapSeconds = 3;
constexpr int kLongestGapSeconds = 5;
constexpr float kIntroductionGapSeconds = 1;
constexpr float kIntroductionPollSeconds = 0.5f;
constexpr float kAllLeftPollSeconds = 2;

constexpr int kTutorialCustomers = 2;
constexpr int kFirstLevelWithExtraCustomers = 5;

/// Off the left edge. Those who have further to go walk behind the others.
constexpr Vec2 kEntrance{-11, 0.5f};
constexpr std::array<float, kSeatCount> kWalkingDepths{0.2f, 0.25f, 0.3f, 0.35f};

bool isRoomEmpty() {
    return countTagged(tags::kCustomer) == 0;
}

} // namespace

void CustomerSpawner::setUp() {
    // The upper bound is exclusive, as the seat draw below also relies on, so the gap is 3, 4 or 5
    // seconds. It is drawn once and kept for the level.
    delay_ = static_cast<float>(randomInt(kShortestGapSeconds, kLongestGapSeconds + 1));
    logError("Customer Speed in this Level is: {}", delay_);
    stockUp(static_cast<int>(GameData::ordersOf(game_.selectedRes, game_.CurrentLevelOrg).size()));

    // Every walk-through gets its own customers. The breakfast restaurant's later messages need none.
    prefs::CustomerCount.set(0);
    prefs::CheckForTutorial.set(game_.selectedRes == kBreakfastRestaurant &&
                                prefs::isResTutorialCompleted[kBreakfastRestaurant].get());
}

void CustomerSpawner::open() {
    canCreateNewCustomer_ = true;
    // The routine tests before it first waits, so setUp must have run: with the initial total of 0
    // and ID of -1, haveAllCome is already true, and an empty room would count as everyone having
    // left.
    game_.start(CheckIfAllCustomersServed());
}

void CustomerSpawner::UpDateCustomers(bool isClosed) {
    if (MainGameController::gameIsFinished) {
        return;
    }
    // Comes before the returns below, so that patience can thaw while the restaurant is closed or
    // a gap is running.
    holdPatienceWhileTutorialLasts();
    if (!canCreateNewCustomer_ || isClosed) {
        return;
    }
    if (haveAllCome()) {
        if (!isTargetAchieved()) {
            ShowOutOfCustomersPop();
        }
    } else if (isAnyTutorialActive()) {
        followTutorialRule();
    } else {
        createCustomer();
    }
}

void CustomerSpawner::ShowOutOfCustomersPop() {
    if (game_.currentLevel >= kFirstLevelWithExtraCustomers) {
        if (prefs::OutOfCustomersPurchased.get()) {
            prefs::OutOfCustomersPurchased.set(false);
            // Puts the ID back to -1, so haveAllCome turns false and customers come again,
            // numbered from 0.
            stockUp(static_cast<int>(GameData::extraOrdersOf(game_.selectedRes).size()));
        }
        if (MainGameController::canShowOutOfCustomerPop && game_.panel(panels::kMoreCustomersOffer)) {
            // While an offer is possible the level is not ended here; the panel waits until the
            // last customer has left.
            if (allCustomersLeft_) {
                game_.showPanel(panels::kMoreCustomersOffer);
            }
            return;
        }
    }
    if (prefs::NoOfRemainingCustomers.get() <= 0) {
        MainGameController::gameIsFinished = true;
    }
}

void CustomerSpawner::followTutorialRule() {
    if (!doesTutorialNeedCustomer() || !createCustomer()) {
        return;
    }
    holdsPatience_ = true;
    prefs::isPatienceFreezed.set(true);
    // From the second customer on, doesTutorialNeedCustomer applies its stricter test.
    if (prefs::CustomerCount.add(1) >= kTutorialCustomers) {
        prefs::CheckForTutorial.set(true);
    }
}

// Until CheckForTutorial is set, the answer is yes. After that the room must be empty, and there
// must be a topping lesson or an earlier customer in this walk-through. In the breakfast
// restaurant with its tutorial completed, the key is set from the start, so a message outside the
// topping levels brings nobody in while the count is 0.
bool CustomerSpawner::doesTutorialNeedCustomer() const {
    if (!prefs::CheckForTutorial.get()) {
        return true;
    }
    const int level = game_.CurrentLevelOrg;
    const bool isToppingLesson =
        game_.selectedRes == kBreakfastRestaurant &&
        (level == GameData::unlockCookieD2AtLevel || level == GameData::unlockCookieD4AtLevel);
    const bool hasHadCustomers = prefs::CustomerCount.get() > 0;
    return (isToppingLesson || hasHadCustomers) && isRoomEmpty();
}

void CustomerSpawner::holdPatienceWhileTutorialLasts() {
    if (!holdsPatience_) {
        return;
    }
    const TutorialGate& tutorial = tutorialOf(game_.selectedRes);
    // Once this turns false, the write below is the last one, and the early return then leaves the
    // key to the candies.
    holdsPatience_ = isAnyTutorialActive() || tutorial.isLasagneaTut || tutorial.isMainDressing1Tut ||
                     tutorial.isMainDressing2Tut;
    // Candies that are still falling thaw it when they stop.
    prefs::isPatienceFreezed.set(holdsPatience_ || prefs::isCandiesSelected.get());
}

bool CustomerSpawner::createCustomer() {
    const std::optional<int> seat = drawFreeSeat();
    if (!seat || game_.customers.empty()) {
        return false;
    }
    game_.availableSeatForCustomers[*seat] = false;
    prefs::isCoinsCollected[*seat].set(false);
    canCreateNewCustomer_ = false;
    ++currentCustomerID_;
    // The ID has just been raised, so the flag is true for customers 0 and 1, the first two.
    game_.start(ReactiveCustomerCreation(currentCustomerID_ <= 1));

    const Handle<Object> newcomer = nextLook().create(sceneRoot(), [&](Object& copy) {
        copy.localPosition = Vec3(kEntrance, kWalkingDepths[*seat]);
        CustomerController& customer = *copy.get<CustomerController>();
        customer.mySeat = *seat;
        customer.destination = game_.seatPositions[*seat];
        customer.customerID = currentCustomerID_;
    });
    newcomer->get<CustomerController>()->SetCustomerOrder();
    return true;
}

std::optional<int> CustomerSpawner::drawFreeSeat() const {
    std::array<int, kSeatCount> freeSeats{};
    int count = 0;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // A seat is free only when it is marked available and its coins have been collected.
        if (game_.availableSeatForCustomers[seat] && prefs::isCoinsCollected[seat].get()) {
            freeSeats[count++] = seat;
        }
    }
    return count > 0 ? std::optional(freeSeats[randomInt(0, count)]) : std::nullopt;
}

// Takes the looks in rotation, remembered in lastCustomer. With 4 looks, a stored 3 gives look 3
// and stores 4, and 4 gives look 0 and stores 1. A stored value above the number of looks gives a
// random one and stays as it is. The list must not be empty, or the remainder would divide by
// zero; createCustomer checks that first.
const Template& CustomerSpawner::nextLook() const {
    const int looks = static_cast<int>(game_.customers.size());
    const int turn = prefs::lastCustomer.get();
    if (turn > looks) {
        return game_.customers[randomInt(0, looks)];
    }
    prefs::lastCustomer.set(turn % looks + 1);
    return game_.customers[turn % looks];
}

void CustomerSpawner::stockUp(int customers) {
    totalCustomers_ = customers;
    currentCustomerID_ = -1;
    prefs::NoOfRemainingCustomers.set(customers);
    game_.availableSeatForCustomers.fill(true);
}

Routine CustomerSpawner::ReactiveCustomerCreation(bool followsOneOfFirstTwo) {
    float gap = delay_;
    if (followsOneOfFirstTwo && isIntroduction(game_.selectedRes, game_.CurrentLevelOrg)) {
        while (!isIntroduced(game_.selectedRes, game_.CurrentLevelOrg)) {
            co_await waitSeconds(kIntroductionPollSeconds);
        }
        gap = kIntroductionGapSeconds;
    }
    co_await waitSeconds(gap);
    canCreateNewCustomer_ = true;
}

Routine CustomerSpawner::CheckIfAllCustomersServed() {
    while (!haveAllCome() || !isRoomEmpty()) {
        co_await waitSeconds(kAllLeftPollSeconds);
    }
    allCustomersLeft_ = true;
    logInfo("All Customers Served");
}

} // namespace zestivo
