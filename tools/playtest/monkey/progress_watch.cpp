/*
 * Compares the stored progress with a snapshot taken earlier and describes the first thing that is
 * wrong. Stars and collected keys may only grow between two checks, while balances, the key count
 * and the limits of a running level are judged by their present values alone or against each
 * other. The snapshot moves forward only when the comparisons with it have passed. A reset has to
 * come before the first check, which indexes the snapshot by level.
 */
#include "playtest/monkey/progress_watch.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/ingredients.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "level/main_game_controller.h"
#include "progression/boosters/booster_table.h"
#include "progression/keys/level_progress.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

// Flattens the kitchens into one list in table order: if the first has 40 levels, level 0 of the
// second is at index 40. The order has to be the same in each snapshot, since check compares them
// index by index.
std::vector<int> storedStars() {
    std::vector<int> stars;
    for (const RestaurantInfo& restaurant : kRestaurants) {
        for (int level = 0; level < restaurant.levelCount; ++level) {
            stars.push_back(keys::restaurantAndLevels(restaurant.number, level).get());
        }
    }
    return stars;
}

std::vector<bool> storedKeys() {
    std::vector<bool> flags;
    for (int level = 0; level < kGlobalLevels; ++level) {
        flags.push_back(keys::isMedalCollected[level].get());
    }
    return flags;
}

// Zero is allowed. Only the first balance found below it is described.
std::optional<std::string> negativeBalance() {
    const std::pair<const IntKey&, std::string_view> balances[] = {{keys::coinsCount, "coins"},
                                                                   {keys::diamondsCount, "gems"}};
    for (const auto& [key, name] : balances) {
        if (key.get() < 0) {
            return fmt::format("{} are {}", name, key.get());
        }
    }
    for (const Booster& booster : kBoosters) {
        if (booster.count.get() < 0) {
            return fmt::format("the boosters {} are {}", booster.storeButton, booster.count.get());
        }
    }
    return std::nullopt;
}

/// The cap that the level built for this station, from what was bought for the kitchen.
int boughtCap(int restaurant, int station) {
    // Stations count from 0 and item ids from 1, hence the - 1. This one station of the breakfast
    // kitchen takes its cap from the unlocked stoves instead of the table of main ingredients.
    if (restaurant == kBreakfastRestaurant && station == kCookedMainItemId - 1) {
        return keys::UnlockedStoves.get();
    }
    return keys::mainIngredientsMaxCounts(restaurant, station).get();
}

std::optional<std::string> capOutOfPlace() {
    const Handle<MainGameController>& level = *MainGameController::Instance;
    // Outside a level there are no live caps to compare, so nothing is wrong.
    if (!level) {
        return std::nullopt;
    }
    const int restaurant = level->selectedRes;
    for (int station = 0; station < std::ssize(*MainGameController::mainIngredientsInfo); ++station) {
        const LiveItemCap& cap = MainGameController::mainIngredientsInfo[station];
        // The cap has to match exactly: a station with 3 places where 2 were bought is reported,
        // just like one with 1.
        if (cap.MaxCount != boughtCap(restaurant, station) || cap.CurrentCount < 0) {
            return fmt::format("station {} of restaurant {} holds {} of {}, where {} were bought",
                               station + 1, restaurant, cap.CurrentCount, cap.MaxCount,
                               boughtCap(restaurant, station));
        }
    }
    const LiveItemCap& sideOrders = MainGameController::sideOrderCap();
    const int boughtSideOrders = keys::NewSideOrderMaxCounts(restaurant, 0).get();
    if (sideOrders.MaxCount != boughtSideOrders || sideOrders.CurrentCount < 0) {
        return fmt::format("the side orders of restaurant {} hold {} of {}, where {} were bought", restaurant,
                           sideOrders.CurrentCount, sideOrders.MaxCount, boughtSideOrders);
    }
    return std::nullopt;
}

} // namespace

// Has to be called again whenever another save is put in place, or the difference between the two
// saves would look like lost progress.
void ProgressWatch::reset() {
    stars_ = storedStars();
    keys_ = storedKeys();
    keyTotal_ = keys::Medals.get();
}

std::optional<std::string> ProgressWatch::check() {
    if (std::optional<std::string> fault = negativeBalance()) {
        return fault;
    }
    const std::vector<int> stars = storedStars();
    for (int level = 0; level < std::ssize(stars); ++level) {
        // A level that was open may be locked on the first run; stars once won stay.
        if (stars_[level] > kOpenLevel && stars[level] < stars_[level]) {
            return fmt::format("level {} went from {} stars to {}", level, stars_[level], stars[level]);
        }
    }
    const std::vector<bool> flags = storedKeys();
    for (int level = 0; level < kGlobalLevels; ++level) {
        if (keys_[level] && !flags[level]) {
            return fmt::format("the key of level {} was taken back", level);
        }
    }
    const int keyTotal = keys::Medals.get();
    if (keyTotal < keyTotal_) {
        return fmt::format("the keys went from {} to {}", keyTotal_, keyTotal);
    }
    // The total is stored apart from the flags, so the two can disagree: a total of 5 with 4 flags
    // set is reported even though neither went down.
    const auto collected = std::ranges::count(flags, true);
    if (keyTotal != collected) {
        return fmt::format("the key count is {}, and {} keys are collected", keyTotal, collected);
    }
    // The faults above return before this, so the old baseline stays. The caps are checked last
    // because they don't depend on it.
    stars_ = stars;
    keys_ = flags;
    keyTotal_ = keyTotal;
    return capOutOfPlace();
}

} // namespace zestivo
