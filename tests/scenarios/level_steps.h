#pragma once

#include <string_view>

#include "data/restaurants.h"
#include "level/targets/target_handler.h"
#include "support/scenario.h"

namespace zestivo {

/// A scenario inside one level, opened directly and with targets of the test's choosing.
class LevelScenario : public Scenario {
protected:
    /// Opens the level with its tutorials done, and runs its first frames.
    void openLevel(int level, const LevelTargets& targets, int restaurant = kBreakfastRestaurant);

    static bool isShown(std::string_view pathEnd) { return static_cast<bool>(findByPath(pathEnd)); }
    /// Throws when there is no such text.
    static std::string textAt(std::string_view pathEnd);
    /// Throws when it does not come to be shown.
    void waitFor(std::string_view pathEnd, double seconds = kPatienceSeconds);
    /// Two presses on the same point, as an impatient player makes them.
    void pressTwice(std::string_view pathEnd);
    void tapAndLetGo(Vec2 point);
    bool reachesWorldScreen();

    // In the breakfast kitchen

    void fryEgg();
    void binBurntEgg();
    /// Offers eggs on toast and coffee until the condition holds.
    [[nodiscard]] bool serveUntil(const std::function<bool()>& condition);
};

} // namespace zestivo
