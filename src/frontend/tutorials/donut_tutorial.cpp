/*
 * Teaches the side order on the level that unlocks it, in steps from frying to serving. The
 * level's timer is stopped before the first step and released when the serving step is tapped
 * away, which also stores the lesson as done. Taps during other steps go to the general
 * walk-through.
 */
#include "frontend/tutorials/donut_tutorial.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "extras/side_orders/side_order_lesson.h"

namespace zestivo {
namespace {

namespace prefs = SharedPreferences;
using namespace side_order_lesson;

constexpr std::string_view kCooker = "Kitchen/SideOrderStation/Cooker";

constexpr TutorialStep kSideOrderSteps[] = {
    {kFry, "This Bana Stick is Special lets Fry it First!", kCooker},
    {kWait, "Wait Until It's Cooked", kCooker, TutorialStep::Prompt::Watch},
    {kAddTopping, "Good Lets Add some Coco Topping over it so it can be served.",
     "Kitchen/SideOrderStation/Topping"},
    {.id = kServe,
     .text = "Customers Only wants Banana Choco Sticks now Serve this To Customer.",
     .target = "Kitchen/SideOrderStation/Spot1",
     .customer = "S"},
};

} // namespace

void TutorialRes08::startLesson() {
    // The done key is written at the last step, so a lesson broken off earlier is still due the
    // next time.
    if (prefs::SelectedLevelOrg.get() == GameData::unlockSideOrderAtLevel &&
        !prefs::isRes08SideDishTutDone.get()) {
        prefs::isTimerStopped.set(true);
        ShowTut(kFry);
    }
}

void TutorialRes08::ShowTut(int step) {
    show(stepOf(kSideOrderSteps, step));
}

void TutorialRes08::onChalkButton() {
    // Serving ends the lesson, so its tap must not reach the base class as an ordinary step.
    if (!isShowing(kServe)) {
        WalkThrough::onChalkButton();
        return;
    }
    DisableAll();
    prefs::isRes08SideDishTutDone.set(true);
    prefs::isTimerStopped.set(false);
}

} // namespace zestivo
