/*
 * Shows two messages about likes, the first about the bar and the second about a seated customer's
 * patience. One routine shows the first and then watches for the end of the game, while a tap
 * starts another that polls for a customer. Both end together, either when the game finishes or
 * when the second message is closed.
 */
#include "frontend/tutorials/likes_tutorial.h"

#include "data/shared_preferences.h"
#include "frontend/tutorials/tutorial_overlay.h"
#include "frontend/tutorials/walk_through.h"
#include "level/customers/customer_controller.h"
#include "level/main_game_controller.h"
#include "level/serving/customer_choice.h"
#include "level/targets/target_handler.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;

constexpr float kBeforeMessageSeconds = 1;
constexpr float kCustomerPollSeconds = 0.25f;

constexpr TutorialStep kLikesBar{.id = 1,
                                 .text = "Keep Customer happy and they will like you",
                                 .target = "Canvas/TopBar/Target",
                                 .stopsTimeAfter = 1};

constexpr TutorialStep kPatience{.id = 2,
                                 .text = "Serve food before half the time and collect like to win the game",
                                 .prompt = TutorialStep::Prompt::Continue,
                                 .customer = TutorialStep::kAnyCustomer,
                                 .stopsTimeAfter = 1};

} // namespace

void TutorialLikes::onFirstFrame() {
    // `setOnce` comes last, so that a level without likes, or one where the restaurant's own
    // lesson is under way, does not spend the key.
    if (TargetHandler::likes != kNoTarget && !prefs::isLikesTutCompleted.get() &&
        !restaurantTutorial->isUnderWay() && prefs::FirstCustomer.setOnce()) {
        start(StartTutorial());
    }
}

Routine TutorialLikes::StartTutorial() {
    overlay->lockKitchen();
    co_await waitSeconds(kBeforeMessageSeconds);
    overlay->show(kLikesBar);

    // Stays alive after the first message to clear away whichever message is up when the game
    // ends.
    while (!MainGameController::gameIsFinished) {
        co_await nextFrame();
    }
    stopAllRoutines();
    overlay->hide();
}

void TutorialLikes::onChalkBtn() {
    overlay->hide();
    // Keeps the kitchen locked between the two messages, for as long as no customer is seated.
    overlay->lockKitchen();
    start(showOnceCustomerSits());
}

Routine TutorialLikes::showOnceCustomerSits() {
    while (!firstSeatedCustomer()) {
        co_await waitSeconds(kCustomerPollSeconds);
    }
    overlay->show(kPatience);
}

void TutorialLikes::OnTutMainClick() {
    // Also ends the watch for the end of the game, which has nothing left to clear. Completion is
    // stored here and not when the message appears.
    stopAllRoutines();
    overlay->hide();
    prefs::isLikesTutCompleted.set(true);
}

} // namespace zestivo
