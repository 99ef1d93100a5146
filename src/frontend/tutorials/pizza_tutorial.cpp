/*
 * Runs the pizza walk-through and three lessons, each tied to a level, a stored key and a flag.
 * Starting a level raises the flag of a lesson that is due and stops the clock and the customers'
 * patience. The lasagna lesson then waits for a seated customer, while a dressing lesson stays
 * pending until `ShowDressingTutorial` is called. `DisableAll` lowers the flags and lets the clock
 * run again.
 */
#include "frontend/tutorials/pizza_tutorial.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "frontend/tutorials/tutorial_overlay.h"
#include "level/customers/customer_controller.h"
#include "level/serving/customer_choice.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;
using enum TutorialStep::Prompt;

constexpr int kLasagnaWelcomeStep = 1;
constexpr int kFirstDressingStep = 8;
constexpr int kSecondDressingStep = 9;

constexpr float kBeforeMessageSeconds = 0.5f;
constexpr float kCustomerPollSeconds = 0.2f;

constexpr std::string_view kLasagnaTray = "Kitchen/2_1";
constexpr std::string_view kLasagnaOven = "Kitchen/4_1";

// One table for three lessons: steps 1 to 7 are the lasagna, 8 the first dressing and 9 the
// second. Steps are looked up by id, and a lesson begins at its `firstStep`.
constexpr TutorialStep kLessonSteps[] = {
    {.id = kLasagnaWelcomeStep,
     .text = "Every customer Have Different Tast! Lets Serve this customer!",
     .prompt = Continue,
     .customer = "A"},
    {2, "Tap on Raw Lasagnea!", "Kitchen/Box2"},
    {3, "Add Cheeesse Cheese Topping on it", "Kitchen/Box4"},
    {4, "Tap to move it in oven", kLasagnaTray},
    {5, "Wait Until its Baked", kLasagnaOven, Watch},
    {6, "Here its Ready tap it to take out of oven", kLasagnaOven},
    {.id = 7, .text = "Now Serve", .target = kLasagnaTray, .customer = "A"},
    {.id = kFirstDressingStep,
     .text = "This Customer Likes Peperoni Tap To add this on pizza before baking!",
     .target = "Kitchen/Dressing1",
     .customer = "MD1"},
    {.id = kSecondDressingStep,
     .text = "Tap here To add the topping on pizza!",
     .target = "Kitchen/Dressing2",
     .customer = "MD2"},
};

struct Lesson {
    int level;
    /// Its place among the keys `TutRes03`.
    int doneKey;
    // A pointer to the member flag, so that the same table can raise a lesson's flag at the start
    // and lower it in `DisableAll`.
    bool TutorialGate::*isDue;
    int firstStep;
};

constexpr Lesson kLessons[] = {
    {GameData::unlockAppetizerAtLevel, 0, &TutorialGate::isLasagneaTut, kLasagnaWelcomeStep},
    {GameData::unlockMainDishDressing1AtLevel, 1, &TutorialGate::isMainDressing1Tut, kFirstDressingStep},
    {GameData::unlockMainDishDressing2AtLevel, 2, &TutorialGate::isMainDressing2Tut, kSecondDressingStep},
};

} // namespace

void TutorialRes03::StartTutorial() {
    // Clock and flag are set before the base class begins, so `isUnderWay` is already true while
    // it starts.
    prefs::isTimerStopped.set(true);
    ismainTut = true;
    WalkThrough::StartTutorial();
}

void TutorialRes03::startLesson() {
    for (const Lesson& lesson : kLessons) {
        // The done key is read here and not written, so starting a lesson does not count as
        // finishing it.
        if (lesson.level == prefs::SelectedLevelOrg.get() && !prefs::TutRes03[lesson.doneKey].get()) {
            this->*lesson.isDue = true;
            // Remembered for the routine below, which shows this step once a customer sits.
            tutDressingid = lesson.firstStep;
            prefs::isPatienceFreezed.set(true);
            prefs::isTimerStopped.set(true);
        }
    }
    if (isMainDressing1Tut) {
        logError("Appatizer tut");
    }
    // A dressing lesson waits until the player has a pizza to dress.
    if (isLasagneaTut) {
        // The lock covers the whole wait for a customer, before there is a message to explain what
        // to tap.
        overlay->lockKitchen();
        IsCustomerOnSeat();
    }
}

void TutorialRes03::IsCustomerOnSeat() {
    start(showOnceCustomerSits());
}

Routine TutorialRes03::showOnceCustomerSits() {
    co_await waitSeconds(kBeforeMessageSeconds);
    while (!firstSeatedCustomer()) {
        co_await waitSeconds(kCustomerPollSeconds);
    }
    // Checked after the wait, because another tutorial may have come up meanwhile and must not be
    // replaced.
    if (!isTutorialActive) {
        ShowDressingTutorial(tutDressingid);
    }
}

void TutorialRes03::ShowDressingTutorial(int step) {
    // Without a raised flag the call does nothing, so it can be made on levels that have no
    // lesson.
    if (isLessonDue()) {
        tutDressingid = step;
        show(stepOf(kLessonSteps, step));
    }
}

void TutorialRes03::onContinueButton() {
    // Of the lesson steps, the welcome alone has a Continue prompt; the others ask for a tap on a
    // station or for waiting.
    if (tutDressingid == kLasagnaWelcomeStep) {
        ShowDressingTutorial(kLasagnaWelcomeStep + 1);
    }
}

void TutorialRes03::DisableAll() {
    WalkThrough::DisableAll();
    ismainTut = false;
    for (const Lesson& lesson : kLessons) {
        // Lowering every flag makes `isLessonDue` false, so later calls to `ShowDressingTutorial`
        // show nothing.
        this->*lesson.isDue = false;
    }
    prefs::isTimerStopped.set(false);
}

} // namespace zestivo
