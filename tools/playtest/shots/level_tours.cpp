/*
 * Brings levels into chosen states and takes pictures of them. Each tour starts a level from
 * stored progress, steers it by presses, waiting or automatic play, and takes its pictures on the
 * way. Where a state has to come about by itself, the tour waits for it, and several throw if it
 * does not come. levelTours() lists the tours by name, with two more for every restaurant.
 */
#include <fmt/core.h>

#include <algorithm>

#include "common/popups/animation_ending_event.h"
#include "data/shared_preferences.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "level/targets/target_handler.h"
#include "playtest/player/kitchen_view.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"
#include "playtest/player/screens.h"
#include "playtest/shots/tour.h"
#include "playtest/sight.h"
#include "scenes/kitchens/kitchen_layout.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

// A coin target so high that the level is not won while a tour waits for something to go wrong.
constexpr int kOutOfReach = 9999;
constexpr LevelSetUp kFishLevel{.restaurant = kFishRestaurant, .level = 16, .isFullyUpgraded = true};

void tourEmptyKitchen(Tour& tour, int restaurant) {
    startLevel(tour, {.restaurant = restaurant, .level = 0});
    tour.stepSeconds(3);
    tour.take("empty");
}

/// How much must be going on for a kitchen to look busy.
constexpr int kBusySeats = 2;
// Counted over all courses together, as are the plates.
constexpr int kBusyPans = 2;
constexpr int kBusyPlates = 1;

// Customers who are present but not on a seat are left out.
std::ptrdiff_t seatedCount() {
    return std::ranges::count_if(presentCustomers(), [](auto& customer) { return customer->isOnSeat; });
}

// Needs a loaded kitchen. An entry may be empty, so it is tested before it is asked whether it
// shows.
bool areCoinsOnTheCounter() {
    return std::ranges::any_of(MainGameController::Instance->CollectableCoins,
                               [](auto& pile) { return pile && pile->isSelfActive(); });
}

/// Seats are taken and waiting, food is on the pans and the plates, and somebody's coins lie on the counter.
bool isBusy(KitchenView& view) {
    // The stages and wants below are read from this look, so it has to be taken anew on every
    // call.
    view.look();
    std::ptrdiff_t panned = 0;
    std::ptrdiff_t plated = 0;
    for (const CourseStations& course : view.courses) {
        plated += std::ranges::count_if(
            course.plates, [&](auto& plate) { return view.stageOf(*plate) != PlateStage::Empty; });
        panned += std::ranges::count_if(course.pans,
                                        [&](auto& pan) { return view.stageOf(*pan) != PanStage::Empty; });
    }
    // A course without pans bakes on its plates. One plate baking there stands in for the two
    // pans, which such a kitchen might never fill.
    const bool isBaking = std::ranges::any_of(view.courses, [&](const CourseStations& course) {
        return course.pans.empty() && std::ranges::any_of(course.plates, [&](auto& plate) {
                   return view.stageOf(*plate) == PlateStage::Baking;
               });
    });
    return seatedCount() >= kBusySeats && !view.wants().empty() && (panned >= kBusyPans || isBaking) &&
           plated >= kBusyPlates && areCoinsOnTheCounter();
}

// Takes the restaurant's last level, fully upgraded: with 40 levels that is level 39.
void tourBusyKitchen(Tour& tour, int restaurant) {
    startLevel(tour,
               {.restaurant = restaurant, .level = levelCountOf(restaurant) - 1, .isFullyUpgraded = true});
    // Left alone for a while, the seats fill up; then the cooking starts and the first coins are paid.
    if (!tour.stepUntil([] { return seatedCount() >= kSeatCount; })) {
        throw std::runtime_error("the seats never filled");
    }
    // Outlives the single calls of the condition, which playUntil() asks again and again.
    KitchenView view;
    playUntil(tour, kExpert, [&] { return isBusy(view); });
    // playUntil() also returns when the result comes up, and that must not pass for a busy
    // kitchen.
    if (!isLevelRunning() || MainGameController::gameIsFinished) {
        throw std::runtime_error("the level ended before the kitchen was busy");
    }
    tour.take("busy");
}

// Plays two levels: the first for the targets, the pause and the win popup, the second only for
// the rating prompt.
void tourWin(Tour& tour) {
    startLevel(tour, kFishLevel);
    tour.takeSettled("targets");
    tour.stepSeconds(3);
    tour.open("PauseBtn", "pause");
    tour.leaveBy("PausePopup/Bg/Resume");
    tour.open("sB1", "no-booster");
    // Returns with the result popup open but perhaps still moving, hence the wait below.
    playLevel(tour);
    // The stars, the counts and then the buttons come in turn.
    if (!tour.stepUntil([] { return *AnimationEndingEvent::isanimationFinished; })) {
        throw std::runtime_error("the win popup never came to rest");
    }
    tour.takeSettled("popup");

    // Asked for, the rating prompt follows the popup at once; so it has a level of its own.
    tour.pressWhenReady("Buttons/Continue");
    startLevel(tour, kFishLevel);
    // Set only for the second level, after the first win has had its pictures.
    keys::RateCounter.set(1);
    keys::ComparableRateCounter.set(1);
    playLevel(tour);
    tour.waitFor("Sbr_RatePopUp");
    tour.takeSettled("rating");
}

/// Reached from the pause through a booster that has run out.
void tourStoreInALevel(Tour& tour) {
    startLevel(tour, kFishLevel);
    tour.stepSeconds(3);
    tour.leaveBy("PauseBtn");
    tour.open("Booster02", "boosters");
    tour.open("GemsTab", "gems");
    tour.open("CoinsTab", "coins");
}

// Nobody cooks here; the tour waits until a customer has had enough. It first accepts the offer to
// see what is missing, then comes back and gives up to reach the loss popup.
void tourLoss(Tour& tour) {
    startLevel(tour, kFishLevel);
    // Replaces the targets of the level that has just started, so it has to come after
    // startLevel().
    TargetHandler::set({.coins = kOutOfReach, .nlc = 0});
    tour.waitFor("LeavingMsg");
    tour.takeSettled("lost-customer");
    tour.open("LeavingMsg/Bg/Continue", "too-few-gems");
    tour.leaveBy("BuyGemsPopup/Bg/Close");
    tour.pressWhenReady("LeavingMsg/Bg/GiveUp");
    tour.waitFor("EndGamePanel");
    tour.stepSeconds(2);
    tour.takeSettled("popup");
}

void tourBurn(Tour& tour) {
    startLevel(tour, kFishLevel);
    TargetHandler::set({.coins = kOutOfReach, .trash = 0, .burn = 0});
    // Stored before the offer comes up, so that its Continue can be paid for and does not end at
    // the gems popup as in tourLoss().
    keys::diamondsCount.set(20);
    tour.leaveBy("Box3");
    tour.waitFor("BurnMsg");
    tour.takeSettled("offer");
    tour.leaveBy("BurnMsg/Bg/Continue");
    tour.take("smoke");
    // Two taps in quick succession on the first pan make a double tap, which throws its food away
    // and so brings up the next offer.
    for (int taps = 0; taps < 2; ++taps) {
        tour.tap(kitchenLayoutOf(kFishRestaurant).main.pans.at[0]);
        tour.step(2);
    }
    tour.waitFor("TrashMsg");
    tour.takeSettled("trash-offer");
}

// Leaves the level alone until the popup comes up, so the level must be one that runs out of the
// right thing by itself.
void tourRunningOut(Tour& tour, int level, std::string_view popup) {
    startLevel(tour, {.restaurant = kBreakfastRestaurant, .level = level});
    tour.waitFor(popup);
    tour.takeSettled("offer");
}

/// Every step of a kitchen's walk-through.
void tourWalkThrough(Tour& tour, int restaurant, int steps) {
    // Everything is marked as seen first, and then only the lessons wanted here are cleared again.
    // The other way round they would be skipped too.
    skipStoryAndLessons();
    winLevelsBefore(globalLevelOf(restaurant, 0));
    keys::isResTutorialCompleted[restaurant].set(false);
    for (int step = 0; step < keys::TutRes05.size; ++step) {
        keys::TutRes05[step].set(false);
    }
    // Stops as soon as the kitchen runs, before it would press a prompt there, so the first step
    // is still open for its picture.
    goToLevel(tour, restaurant, 0);
    for (int step = 1; step <= steps; ++step) {
        if (!tour.stepUntil([] { return static_cast<bool>(findPrompt()); })) {
            throw std::runtime_error(fmt::format("step {} never came", step));
        }
        tour.takeSettled(std::to_string(step));
        // Looked up again, since the picture was taken only after the scene had settled.
        tour.press(*findPrompt());
    }
}

} // namespace

// The level numbers count within the restaurant from 0, and the lessons state how many prompts
// they expect.
std::vector<TourPlan> levelTours() {
    std::vector<TourPlan> tours{
        {"win", tourWin},
        {"level-store", tourStoreInALevel},
        {"loss", tourLoss},
        {"burn", tourBurn},
        {"out-of-time", [](Tour& tour) { tourRunningOut(tour, 5, "AddTime-Popup"); }},
        {"out-of-customers", [](Tour& tour) { tourRunningOut(tour, 6, "OutOfCustomers"); }},
        {"breakfast-lesson", [](Tour& tour) { tourWalkThrough(tour, kBreakfastRestaurant, 5); }},
        {"pizza-lesson", [](Tour& tour) { tourWalkThrough(tour, kPizzaRestaurant, 4); }},
    };
    for (const RestaurantInfo& restaurant : kRestaurants) {
        // Copied into the lambdas, which run long after this loop has ended.
        const int number = restaurant.number;
        const std::string name = kitchenLayoutOf(number).sheet;
        // Both tours go by the restaurant's sheet name; their pictures are told apart as "empty"
        // and "busy".
        tours.push_back({name, [number](Tour& tour) { tourEmptyKitchen(tour, number); }});
        tours.push_back({name, [number](Tour& tour) { tourBusyKitchen(tour, number); }});
    }
    return tours;
}

} // namespace zestivo
