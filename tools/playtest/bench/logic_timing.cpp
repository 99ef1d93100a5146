/*
 * Hooks a timer into the frames of one simulated level and reduces the collected times to their
 * median and their maximum.
 */
#include "playtest/bench/logic_timing.h"

#include "data/restaurants.h"
#include "playtest/bench/measures.h"
#include "playtest/player/level_player.h"
#include "playtest/player/saved_games.h"

namespace zestivo::bench {

LogicTiming timeKitchenLogic(const RunOptions& options, int restaurant) {
    GameRun game(options);
    // Levels count from zero here, so a kitchen of 40 levels is asked for level 39.
    startLevel(game, {.restaurant = restaurant,
                      .level = restaurantInfo(restaurant).levelCount - 1,
                      .isFullyUpgraded = true});

    std::vector<double> microseconds;
    game.timeFrames([&](std::chrono::nanoseconds took) {
        microseconds.push_back(std::chrono::duration<double, std::micro>(took).count());
    });
    playLevel(game);
    // An empty function ends the timing, so nothing after the level is measured.
    game.timeFrames({});
    game.quit();

    // The samples are microseconds, so a largest one of 2500 is told as 2.5 milliseconds.
    return {.restaurant = restaurant,
            .medianMicroseconds = medianOf(microseconds),
            .worstMilliseconds = largestOf(microseconds) / 1000};
}

} // namespace zestivo::bench
