#pragma once

#include <array>
#include <string_view>

#include "data/keys.h"
#include "progression/wallet/wallet.h"

namespace zestivo {

/// The lifetime totals that achievements are given for.
enum class Total { Customers, Levels, Drinks, Dishes, Coins, Tips, LostCustomers, BurntDishes };

enum class AchievementState { Open, Collectable, Collected };

/// A goal on a lifetime total, which pays once.
struct Achievement {
    /// Of its entry in the window, and in analytics.
    std::string_view name;
    TextKey stateKey;
    Total total;
    int goal;
    int reward;
    wallet::Currency currency;
    std::string_view logLine;

    /// How much of the goal is done.
    int progress() const;
    AchievementState state() const;
    /// Pays the reward and says so, or changes nothing unless it is collectable.
    [[nodiscard]] bool collect() const;
};

/// The goals on one total stand together, lowest first.
extern const std::array<Achievement, 25> kAchievements;

/// Makes the first uncollected achievement of each total collectable, if its goal is met.
void markReachedAchievements();
int countCollectableAchievements();

} // namespace zestivo
