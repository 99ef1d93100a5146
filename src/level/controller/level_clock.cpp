/*
 * Works out the seconds left in a level, shows them and rings a bell near the end. gameTimer is a
 * point on the scene's clock, not a remainder, so time left is its distance from sceneSeconds.
 * tick refreshes the values that ringWhenDue reads.
 */
#include "level/controller/level_clock.h"

#include <cmath>

#include "data/shared_preferences.h"
#include "engine/core/clock.h"
#include "engine/scene/search.h"
#include "engine/system/audio.h"
#include "engine/widgets/widget.h"
#include "level/main_game_controller.h"
#include "level/targets/target_handler.h"

namespace zestivo {
namespace {

constexpr int kBellSeconds = 10;

bool isLevelTimed() {
    return TargetHandler::time != kNoTarget;
}

} // namespace

void LevelClock::tick() {
    const bool wasStopped = std::exchange(stopped_, SharedPreferences::isTimerStopped.get());
    if (stopped_) {
        // Moving the end along with the scene's clock holds the time left still.
        MainGameController::gameTimer += frameSeconds();
    }
    const float timeLeft = MainGameController::gameTimer - sceneSeconds();
    // Rounded up, so 0.2 seconds left still reads 1.
    const int secondsBefore = std::exchange(seconds_, static_cast<int>(std::ceil(timeLeft)));
    if (isLevelTimed() && (seconds_ != secondsBefore || stopped_ != wasStopped)) {
        showTime();
    }
}

void LevelClock::ringWhenDue() {
    const bool isDue = isRunningDown() && seconds_ > 0 && seconds_ <= kBellSeconds && timeScale() > 0 &&
                       !MainGameController::gameIsFinished;
    // Acts only on a change, so the bell starts once; after a pause it starts anew.
    if (std::exchange(ringing_, isDue) == isDue) {
        return;
    }
    if (const Handle<Object> bell = findObject("TimeEndBell")) {
        AudioSource& source = *bell->get<AudioSource>();
        source.setEnabled(isDue);
        if (isDue) {
            source.play();
        }
    }
}

bool LevelClock::isRunningDown() const {
    return isLevelTimed() && !stopped_;
}

void LevelClock::showTime() const {
    if (game_.timeText) {
        game_.timeText->get<Text>()->text = stopped_ ? "Freezed" : std::to_string(std::max(seconds_, 0));
    }
}

} // namespace zestivo
