#include "extras/drinks/breakfast_drink_tap.h"

#include <algorithm>

#include "data/shared_preferences.h"
#include "dishline/food.h"

namespace zestivo {
namespace {

/// The ready frame is the drained pot, since the coffee is then in the table cups.
constexpr FillFrames kPotFrames{.last = 3, .loopBack = 2, .ready = 0};

/// The number of the highest drink part that is bought.
int totalDrinksUnlocked() {
    int cups = SharedPreferences::drinksMaxCounts.columns;
    while (cups > 1 && SharedPreferences::drinksMaxCounts(kBreakfastRestaurant, cups - 1).get() < 1) {
        --cups;
    }
    return cups;
}

} // namespace

DrinkTapHandler_5::DrinkTapHandler_5() : FillingCup(kPotFrames) {}

void DrinkTapHandler_5::onEnable() {
    // Only a fill brings the cups back, so one has to begin whenever they are cleared away.
    startFilling();
    ResetTimerValues();
    for (const Handle<Object>& cup : drinkPlacements) {
        cup->setActive(false);
    }
}

void DrinkTapHandler_5::onFrame() {
    if (!isDrinkReady()) {
        followDrinkTimeOf(kBreakfastRestaurant);
    }
    if (fill(false)) {
        PlaceDrinkOnTable();
    }
    drinkTimer.advance(prepTime);
}

void DrinkTapHandler_5::PlaceDrinkOnTable() {
    const int count = std::min<int>(totalDrinksUnlocked(), std::ssize(drinkPlacements));
    for (int place = 0; place < count; ++place) {
        Object& cup = *drinkPlacements[place];
        if (!cup.isSelfActive()) {
            cup.setActive(true);
            bounce(cup);
        }
    }
}

} // namespace zestivo
