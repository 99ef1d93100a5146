#include "playtest/bench/kitchen_visits.h"

#include "data/restaurants.h"
#include "engine/core/clock.h"
#include "platform/video/window.h"
#include "playtest/bench/measures.h"
#include "playtest/player/level_player.h"
#include "playtest/player/navigator.h"
#include "playtest/player/saved_games.h"

namespace zestivo::bench {
namespace {

/// Long enough for every seat to be taken and the pans to be full.
constexpr double kBusySeconds = 25;
constexpr int kDrawnFrames = 180;

double drawWhilePlaying(GameRun& game) {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kDrawnFrames; ++frame) {
        game.step();
        const auto start = std::chrono::steady_clock::now();
        game.window().showPicture(game.engine());
        milliseconds.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
    }
    return medianOf(milliseconds);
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
    visits.drawMilliseconds.assign(kRestaurants.size(), 0);
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t index = 0; index < kRestaurants.size(); ++index) {
            const RestaurantInfo& restaurant = kRestaurants[index];
            goToLevel(game, restaurant.number, restaurant.levelCount - 1);
            playUntil(game, kExpert, [] { return sceneSeconds() >= kBusySeconds; });
            visits.drawMilliseconds[index] = std::max(visits.drawMilliseconds[index], drawWhilePlaying(game));
        }
        goToWorld(game);
        game.stepSeconds(1);
        visits.residentMebibytes.push_back(residentMebibytes());
    }
    game.quit();
    return visits;
}

} // namespace zestivo::bench
