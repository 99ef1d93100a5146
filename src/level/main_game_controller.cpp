/*
 * Runs a level from waking to its finish and leaves the detailed work to a crew of helpers. Waking
 * readies the level's state, the kitchen and the helpers; the first frame loads the scores and
 * starts the delayed opening. Each frame then moves the clock, judges the targets, and updates the
 * customers and their coins. Once gameIsFinished is set, by the judging or from elsewhere, the
 * offers are withdrawn and the finish begins. The remaining public methods mostly pass calls on to
 * the helper in charge.
 */
#include "level/main_game_controller.h"

#include "common/audio/audio_controller.h"
#include "common/choice.h"
#include "common/scene_request.h"
#include "common/tags.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/motion/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "level/controller/customer_spawner.h"
#include "level/controller/level_boosters.h"
#include "level/controller/level_clock.h"
#include "level/controller/level_finish.h"
#include "level/controller/level_offers.h"
#include "level/controller/level_score.h"
#include "level/controller/level_set_up.h"
#include "level/controller/panels.h"
#include "level/controller/seat_coins.h"
#include "level/set_active.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

constexpr int kFrameRate = 60;
constexpr float kMusicVolume = 0.5f;
constexpr float kBeforeMusicSeconds = 0.7f;
constexpr float kBeforeCustomersSeconds = 0.6f;
constexpr Vec3 kBoardSwingDegrees{0, 0, 10};
constexpr float kBoardSwingSeconds = 2.5f;

} // namespace

/// Those who do the controller's work.
struct MainGameController::Crew {
    // The helpers are built within the controller's own constructor, long before onWake() has
    // filled in the restaurant and the level, so they must not read those while being built.
    explicit Crew(MainGameController& game)
        : clock(game), spawner(game), coins(game), boosters(game), offers(game), finish(game) {}

    LevelClock clock;
    CustomerSpawner spawner;
    SeatCoins coins;
    LevelBoosters boosters;
    LevelOffers offers;
    LevelFinish finish;
};

MainGameController::MainGameController() : crew_(std::make_unique<Crew>(*this)) {}

// Defined below Crew because a unique_ptr can delete only a complete type.
MainGameController::~MainGameController() = default;

void MainGameController::onWake() {
    Instance = *this;
    // The restaurant and level are filled in first, because the set-up calls below are handed this
    // controller.
    selectedRes = Choice::selectedRestaurant;
    currentLevel = prefs::SelectedLevel.get();
    CurrentLevelOrg = prefs::SelectedLevelOrg.get();
    setTargetFrameRate(kFrameRate);

    resetLevelState();
    DisableAllFoodItems(*this, true);
    CheckKitchenUpgrades(*this);
    crew_->spawner.setUp();
    crew_->boosters.setUp();
    start(crew_->coins.clearAwayForgottenCoins());
}

void MainGameController::onFirstFrame() {
    // Levels count from 0, so this counts the starts of the first one.
    if (CurrentLevelOrg == 0) {
        prefs::FirstLevelCounter.add(1);
    }
    GameData::InitStarsScore();
    GameData::InitRequiredStarsForMedals();
    DisableAllFoodItems(*this, false);
    EnableDressingsWhenNeeded(*this);
    AudioController::SetBackgroundMusicVolumn(kMusicVolume);
    if (prefs::DirectToGamePlay.get() && prefs::FirstTimePlay.get()) {
        setActiveIfAny(pauseBtn, false);
    }
    start(StartGame());
}

Routine MainGameController::StartGame() {
    co_await waitSeconds(kBeforeMusicSeconds);
    AudioController::currentSoundScene = selectedRes;
    co_await waitSeconds(kBeforeCustomersSeconds);
    crew_->spawner.open();
}

void MainGameController::onFrame() {
    crew_->offers.watchTheBin();
    deliveryQueueIsFull = deliveryQueueItems >= maxSlotState;
    // A finished level is no longer timed or judged, so isClosed_ keeps its last value.
    if (!gameIsFinished) {
        crew_->clock.tick();
        judgeProgress();
    }
    // Stands outside the check above, so it still runs in the frame that ends the level and in
    // those after it.
    crew_->clock.ringWhenDue();
    // gameIsFinished stays up, so the second test keeps the finish from beginning anew in each
    // later frame. Offers are withdrawn before it begins.
    if (gameIsFinished && !isFinishing()) {
        crew_->offers.withdrawAll();
        crew_->finish.begin();
    }
    // Comes after the judging, so that the customers learn in the same frame whether the doors are
    // closed.
    crew_->spawner.UpDateCustomers(isClosed_);
    crew_->coins.ShowCoinsWhenCustomerLeft();
}

// Decides whether the doors are closed, whether the level is over and whether more time is
// offered. Closed doors alone do not end a level: the customers who are still inside must leave
// first, unless the time runs out.
void MainGameController::judgeProgress() {
    const bool isAchieved = isTargetAchieved();
    // A penalty can take the third star away again, and then the doors reopen.
    isClosed_ = isAchieved && reachesThreeStars(selectedRes, TargetHandler::get(), currentTally(),
                                                starScoresOf(selectedRes, CurrentLevelOrg).threeStars);
    showClosedBoard();

    const LevelClock& clock = crew_->clock;
    // A stopped clock gives the player a chance of more stars. With the target reached, fewer than
    // three stars and an empty room, the level goes on while customers are still to come; with a
    // running clock it would end here.
    const bool waitsForMore = clock.isStopped() && !isClosed_ && !crew_->spawner.haveAllCome();
    // Time that is up ends the level whether or not the target was reached.
    if (clock.isUp() || (isAchieved && !waitsForMore && countTagged(tags::kCustomer) == 0)) {
        gameIsFinished = true;
    } else if (clock.isInLastSecond() && !isAchieved) {
        // Reached only with the target unmet, and in every such frame of the last second, not just
        // the first.
        crew_->offers.offerMoreTime();
    }
}

void MainGameController::showClosedBoard() const {
    setActiveIfAny(restaurantClosedBoard, isClosed_);
    if (restaurantClosedBoard && isClosed_) {
        punchRotation(*restaurantClosedBoard, kBoardSwingDegrees, kBoardSwingSeconds);
    }
}

bool MainGameController::isFinishing() const {
    return crew_->finish.hasBegun();
}

// Without a canvas there is no panel, and the result is null.
Handle<Object> MainGameController::panel(std::string_view name) const {
    return canvas ? canvas->find(name) : nullptr;
}

void MainGameController::showPanel(std::string_view name, bool shown) const {
    setActiveIfAny(panel(name), shown);
}

void MainGameController::ShowLoadingScreen() {
    // The request is filled in before the loading screen is created, so that the screen finds it
    // ready. A second call renews the request but keeps the screen that is already there.
    SceneRequest::backFromGamePlay = true;
    SceneRequest::SceneToBeLoaded = std::string(kStartSceneName);
    if (!loadingScreen_) {
        loadingScreen_ = loadTemplate("Loading").create(*canvas);
        loadingScreen_->setActive(true);
    }
}

void MainGameController::TakeBackToLevelScreen() {
    loadScene(kStartSceneName);
}

void MainGameController::OpenStore() {
    showPanel(panels::kStore);
}

void MainGameController::FreezeCustomerPatience() {
    crew_->boosters.FreezeCustomerPatience();
}

void MainGameController::StartCandies() {
    crew_->boosters.StartCandies();
}

void MainGameController::FillCustomerPatience() {
    crew_->boosters.FillCustomerPatience();
}

void MainGameController::FreezeTime() {
    crew_->boosters.FreezeTime();
}

void MainGameController::PauseTimeDuringTutorial() {
    LevelBoosters::PauseTimeDuringTutorial();
}

bool MainGameController::offerContinue(GameOverReason ban) {
    return crew_->offers.offerContinue(ban);
}

void MainGameController::ContinueWithGems() {
    crew_->offers.ContinueWithGems();
}

void MainGameController::HideGameFinishMsg() {
    crew_->offers.HideGameFinishMsg();
}

void MainGameController::OnAddTimePopupButtons(std::string_view BtnName) {
    // Only the start of the name counts, so AddTime may have any ending. Every other button
    // refuses the offer.
    if (BtnName.starts_with("AddTime")) {
        crew_->offers.buyMoreTime();
    } else {
        crew_->offers.refuseMoreTime();
    }
}

void MainGameController::ShowOutOfCustomersPop() {
    crew_->spawner.ShowOutOfCustomersPop();
}

void MainGameController::UpgradeClicked() {
    crew_->finish.openUpgrades();
}

void MainGameController::CrossClicked() {
    crew_->finish.closeUpgrades();
}

void MainGameController::checkWhichAchievementAvailable() {
    LevelFinish::countWaitingAchievements();
}

void MainGameController::onAchievementButtonInsideRestaurants() {
    // A scene without this canvas is left as it is. Otherwise its first child is shown, not the
    // canvas itself.
    if (const Handle<Object> achievements = findObject("Achievements-Canvas")) {
        setActiveIfAny(achievements->child(0), true);
    }
}

void MainGameController::openAchievements() {
    // The level's own panel is hidden first, so that it does not stay open along with the
    // achievements canvas.
    showPanel(panels::kAchievements, false);
    onAchievementButtonInsideRestaurants();
}

} // namespace zestivo
