/*
 * Guides the player through breakfast with a numbered walk-through on level index 0 and with
 * single hints from a table. Starting a lesson picks the first hint that suits the level and has
 * not been stored as seen; closing one runs the same search again, so several can follow each
 * other. The burnt-dish, victory and game-over messages enter by their own methods. What a button
 * does depends on `tutorialID`, and stored keys keep the one-time messages from coming back.
 */
#include "frontend/tutorials/breakfast_tutorial.h"

#include "common/choice.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "frontend/tutorials/tutorial_overlay.h"
#include "level/targets/target_handler.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;
using enum TutorialStep::Prompt;

constexpr int kWelcomeStep = 1;
constexpr float kBeforeWelcomeSeconds = 0.5f;

constexpr TutorialStep kLevelComplete{.id = TutorialGate::kLevelCompleteStep,
                                      .text = "Hurrah! You have completed Level 01!",
                                      .prompt = Continue,
                                      .stopsTimeAfter = 0.5f,
                                      .celebrates = true};

constexpr TutorialStep kBurntDish{.id = 50,
                                  .text = "Burn Some thing? Double Tap To Trash it!",
                                  .leavesKitchenOpen = true,
                                  .stopsTimeAfter = 1};

constexpr TutorialStep kUpgradeAdvice{
    .id = 51,
    .text = "Upgrade Your Kitchen Equipment for faster and serve More customers",
    .target = "Canvas/EndGamePanel/Bg/Upgrade",
    .prompt = Continue};

/// A step that opens a level, once in the game.
struct Hint {
    // A function rather than a stored bool, so that the test reads the targets and the chosen
    // level when a lesson starts.
    bool (*suitsLevel)();
    TutorialStep step;
};

// Order is priority. On a level with both a dish target and a time limit, step 14 comes first, and
// closing it brings step 13.
constexpr Hint kHints[] = {
    {[] { return TargetHandler::dishes != kNoTarget; },
     {.id = 14,
      .text = "You Need to serve dishes to Customers to win the level",
      .target = "Canvas/TopBar/Target",
      .stopsTimeAfter = 1}},
    {[] { return TargetHandler::time != kNoTarget; },
     {.id = 13,
      .text = "You Need to reach the goal before time run out!",
      .target = "Canvas/TopBar/Clock",
      .stopsTimeAfter = 1}},
    {[] { return Choice::selectedLevel == GameData::unlockCookieD2AtLevel; },
     {.id = 9,
      .text = "Every customer need different topping this customer ask for Butter in Breakfast.",
      .target = "Kitchen/Dressing2",
      .customer = "CD1D2",
      .waitsForCustomer = true}},
    {[] { return Choice::selectedLevel == GameData::unlockCookieD4AtLevel; },
     {.id = 10,
      .text = "Topping Unlocked! Lets give Sauce to this customer.",
      .target = "Kitchen/Dressing4",
      .customer = "CD3D4",
      .waitsForCustomer = true}},
};

/// True the first time.
bool markSeen(int step) {
    // Steps count from 1 and keys from 0, so step 14 uses `TutRes05[13]`. The call tests and
    // stores at once: asking about a step also uses it up.
    return prefs::TutRes05[step - 1].setOnce();
}

} // namespace

bool TutorialRes05::isWalkThroughDue() const {
    return Choice::selectedLevel == 0 && WalkThrough::isWalkThroughDue();
}

void TutorialRes05::StartTutorial() {
    // Locked before the delay, so that the kitchen is not open during the half second before the
    // welcome.
    overlay->lockKitchen();
    after(kBeforeWelcomeSeconds, [this] { ShowThisTutorial(kWelcomeStep); });
}

void TutorialRes05::ShowThisTutorial(int step) {
    if (!isWalkThroughDue()) {
        logError("Its returning here and not showing any tutorial");
        return;
    }
    // The result is ignored on purpose: a walk-through step is recorded here, but one seen before
    // is still shown.
    markSeen(step);
    WalkThrough::ShowThisTutorial(step);
}

void TutorialRes05::startLesson() {
    for (const Hint& hint : kHints) {
        // The level is tested first, because `markSeen` would otherwise use up hints that belong
        // to other levels.
        if (hint.suitsLevel() && markSeen(hint.step.id)) {
            show(hint.step);
            return;
        }
    }
}

void TutorialRes05::ShowFirstBurnDishTutorial(std::string_view stoveName) {
    // Where burning is forbidden, the offer to continue has just stopped the game.
    const bool isOfferOpen = TargetHandler::burn != kNoTarget;
    // `setOnce` has to stay last. A dish that burns while another message is up, or after the game
    // is over, then leaves the single showing unspent.
    if (isTutorialActive || isOfferOpen || prefs::isgameOver.get() || !prefs::FirstDishBurned.setOnce()) {
        return;
    }
    // Food is named after its pan: "3_1-Egg".
    const std::string pan = "Kitchen/" + std::string(stoveName.substr(0, stoveName.find('-')));
    // A copy, since the target differs from pan to pan: "3_1-Egg" gives "Kitchen/3_1". A name
    // without a hyphen is used whole.
    TutorialStep step = kBurntDish;
    step.target = pan;
    show(step);
}

void TutorialRes05::ShowLastMessageOnLevelComplete() {
    if (markSeen(kLevelComplete.id)) {
        showAfterFinish(kLevelComplete);
    }
}

void TutorialRes05::ShowGameOverMessage() {
    // Nothing is marked as seen here, so the advice can come after every lost game.
    showAfterFinish(kUpgradeAdvice);
}

void TutorialRes05::onChalkButton() {
    // Steps numbered up to the level-complete message ignore this tap.
    if (tutorialID > kLevelComplete.id) {
        closeHint();
    }
}

void TutorialRes05::DisableGameWinMsg() {
    if (tutorialID == kWelcomeStep) {
        ShowThisTutorial(kWelcomeStep + 1);
    } else {
        closeHint();
    }
}

void TutorialRes05::closeHint() {
    DisableAll();
    // Read after `DisableAll`, so the step's number has to survive that call. A burnt dish
    // interrupts play instead of opening a level, and so brings no further hint.
    if (tutorialID != kBurntDish.id && !prefs::isgameOver.get()) {
        startLesson();
    }
}

} // namespace zestivo
