/*
 * Turns lifetime totals into rewards that are paid once. The table ties each goal to a total and
 * to a text key, and the key moves from empty through collectable to received.
 * markReachedAchievements() makes the first move, and collect() makes the second and pays. Totals
 * are read afresh on each call, so marking has to be repeated after they grow.
 */
#include "progression/achievements/achievement_table.h"

#include <algorithm>
#include <optional>

#include "data/shared_preferences.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

namespace keys = SharedPreferences;

// state() takes any other non-empty text for collected, so if this word changed, a key still
// holding the old one would never pay.
constexpr std::string_view kCollectableText = "canGet";
constexpr std::string_view kCollectedText = "received";

constexpr wallet::Currency kCoins = wallet::Currency::Coins;
constexpr wallet::Currency kGems = wallet::Currency::Gems;

/// By Total.
constexpr std::array kTotalKeys{keys::totalCustomersServed, keys::totalLevelsWon,   keys::totalDrinksSold,
                                keys::totalDishesSold,      keys::totalCoinsEarned, keys::totalTipEarned,
                                keys::totalLossCustomer,    keys::totalDishesBurnt};

} // namespace

// Rows of one total must stay together: marking remembers only the last total it settled, and lets
// that total's first uncollected row hold back the rest.
constexpr std::array<Achievement, 25> kAchievements{{
    {"10Customers", keys::A_10Customer, Total::Customers, 10, 1, kGems, "A-10-Cust"},
    // Its goal is 100, whatever its names say.
    {"1000Customers", keys::A_1000Customer, Total::Customers, 100, 2, kGems, "A-1000-Cust"},
    {"Pass30Levels", keys::A_30Levels, Total::Levels, 30, 3, kGems, "A-30-Levels"},
    {"Pass50Levels", keys::A_50Levels, Total::Levels, 50, 7, kGems, "A-50-Levels"},
    {"Pass70Levels", keys::A_70Levels, Total::Levels, 70, 10, kGems, "A-70-Levels"},
    {"Pass90Levels", keys::A_90Levels, Total::Levels, 90, 12, kGems, "A-90-Levels"},
    {"Pass110Levels", keys::A_110Levels, Total::Levels, 110, 15, kGems, "A-110-Levels"},
    {"10Drinks", keys::A_10Drinks, Total::Drinks, 10, 30, kCoins, "A-10-Drink"},
    {"100Drinks", keys::A_100Drinks, Total::Drinks, 100, 200, kCoins, "A-100-Drink"},
    {"1000Drinks", keys::A_1000Drinks, Total::Drinks, 1000, 2, kGems, "A-1000-Drink"},
    {"10Dishes", keys::A_10Dishes, Total::Dishes, 10, 20, kCoins, "A-10-Dish"},
    {"100Dishes", keys::A_100Dishes, Total::Dishes, 100, 200, kCoins, "A-100-Dish"},
    {"500Dishes", keys::A_500Dishes, Total::Dishes, 500, 1000, kCoins, "A-500-Dish"},
    {"1000Dishes", keys::A_1000Dishes, Total::Dishes, 1000, 2, kGems, "A-1000-Dish"},
    {"100Coins", keys::A_100Coins, Total::Coins, 100, 1, kGems, "A-100-Coin"},
    {"1000Coins", keys::A_1000Coins, Total::Coins, 1000, 2, kGems, "A-1000-Coin"},
    {"10000Coins", keys::A_10000Coins, Total::Coins, 10000, 5, kGems, "A-10000-Coin"},
    {"100Tips", keys::A_100Tips, Total::Tips, 100, 10, kCoins, "A-100-Tips"},
    {"500Tips", keys::A_500Tips, Total::Tips, 500, 100, kCoins, "A-500-Tips"},
    {"1000Tips", keys::A_1000Tips, Total::Tips, 1000, 1, kGems, "A-1000-Tips"},
    {"1LoseCust", keys::A_1LoseCust, Total::LostCustomers, 1, 10, kCoins, "A-1-LoseCust"},
    {"10LoseCust", keys::A_10LoseCust, Total::LostCustomers, 10, 20, kCoins, "A-10-LoseCust"},
    {"50LoseCust", keys::A_50LoseCust, Total::LostCustomers, 50, 100, kCoins, "A-50-LoseCust"},
    {"10BurntDishes", keys::A_10BurntDishes, Total::BurntDishes, 10, 5, kCoins, "A-10-BurntD"},
    {"50BurntDishes", keys::A_50BurntDishes, Total::BurntDishes, 50, 10, kCoins, "A-50-BurntD"},
}};

int Achievement::progress() const {
    // Total is the index into kTotalKeys, so the enum and that array must keep the same order. The
    // cap lets marking test for a reached goal by equality.
    return std::min(kTotalKeys[static_cast<std::size_t>(total)].get(), goal);
}

AchievementState Achievement::state() const {
    const std::string_view stored = stateKey.get();
    if (stored.empty()) {
        return AchievementState::Open;
    }
    return stored == kCollectableText ? AchievementState::Collectable : AchievementState::Collected;
}

bool Achievement::collect() const {
    if (state() != AchievementState::Collectable) {
        return false;
    }
    logInfo("{}", logLine);
    // Stored before the payment, so that a second call finds the achievement collected and pays
    // nothing.
    stateKey.set(kCollectedText);
    wallet::earn(currency, reward);
    keys::totalAchievementsGot.add(1);
    return true;
}

void markReachedAchievements() {
    std::optional<Total> settled;
    for (const Achievement& achievement : kAchievements) {
        // With 10Customers collected and 250 served, the next customer row has min(250, 100) equal
        // to its goal and becomes collectable. Were 10Customers uncollected, it would settle the
        // total and the later row would wait.
        if (achievement.total == settled || achievement.state() == AchievementState::Collected) {
            continue;
        }
        if (achievement.progress() == achievement.goal) {
            achievement.stateKey.set(kCollectableText);
        }
        // Set even when the goal is not met, since the higher goals of that total cannot be met
        // either.
        settled = achievement.total;
    }
}

int countCollectableAchievements() {
    return static_cast<int>(
        std::ranges::count(kAchievements, AchievementState::Collectable, &Achievement::state));
}

} // namespace zestivo
