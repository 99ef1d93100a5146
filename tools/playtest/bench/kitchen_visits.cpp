/*
 * Measures memory first and drawing second, in one game whose progress is set up beforehand. The
 * memory rounds come before the bare loop exists, so its window and textures are not part of those
 * figures. The timing round then alternates between the two windows.
 */
#include "playtest/bench/kitchen_visits.h"

#include "data/restaurants.h"
#include "engine/core/clock.h"
#include "platform/video/window.h"
#include "playtest/bench/bare_loop.h"
#include "playtest/bench/measures.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"

namespace zestivo::bench {
namespace {

/// Long enough for every seat to be taken and the pans to be full.
constexpr double kBusySeconds = 25;
constexpr int kDrawnFrames = 60;
/// Turns of a kitchen's frames and the bare loop's, one after the other.
constexpr int kTurns = 5;

double drawWhilePlaying(GameRun& game, int frames) {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < frames; ++frame) {
        game.step();
        // The clock starts after the step, so game logic stays out of the drawing time.
        const auto start = std::chrono::steady_clock::now();
        game.window().showPicture(game.engine());
        milliseconds.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    return medianOf(milliseconds);
}

void openBusyKitchen(GameRun& game, const RestaurantInfo& restaurant) {
    // Levels count from 0, so levelCount - 1 is the last one.
    goToLevel(game, restaurant.number, restaurant.levelCount - 1);
    playUntil(game, kExpert, [] { return sceneSeconds() >= kBusySeconds; });
}

} // namespace

KitchenVisits visitKitchens(RunOptions options, int rounds) {
    options.onDisplay = true;
    GameRun game(options);
    skipStoryAndLessons();
    winLevelsBefore(kGlobalLevels - 1);
    for (const RestaurantInfo& restaurant : kRestaurants) {
        upgradeFully(restaurant.number);
    }

    KitchenVisits visits;
    for (int round = 0; round < rounds; ++round) {
        for (const RestaurantInfo& restaurant : kRestaurants) {
            openBusyKitchen(game, restaurant);
            // The returned time is dropped, since these rounds serve only the memory figures.
            drawWhilePlaying(game, kDrawnFrames);
        }
        // Memory is read on the world screen each time, so that the rounds can be compared with
        // one another.
        goToWorld(game);
        game.stepSeconds(1);
        visits.residentMebibytes.push_back(residentMebibytes());
    }

    BareLoop bare;
    for (const RestaurantInfo& restaurant : kRestaurants) {
        openBusyKitchen(game, restaurant);
        std::vector<double> kitchen;
        std::vector<double> yardstick;
        for (int turn = 0; turn < kTurns; ++turn) {
            // Five turns of 60 frames give 300 frames a side, and a passing load on the machine
            // touches both sides alike.
            kitchen.push_back(drawWhilePlaying(game, kDrawnFrames));
            yardstick.push_back(bare.drawFrames(kDrawnFrames));
        }
        // The median of the turns' medians, so one disturbed turn does not shift the figure much.
        // Both lists follow the order of kRestaurants, by which the bench looks up a kitchen's
        // name.
        visits.drawMilliseconds.push_back(medianOf(kitchen));
        visits.bareMilliseconds.push_back(medianOf(yardstick));
    }
    game.quit();
    return visits;
}

} // namespace zestivo::bench
