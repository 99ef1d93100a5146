/*
 * Buys boosters for gems and spends them on a level, reporting both to analytics. Each refusal
 * comes before the first change to a booster's keys, so a false result leaves its count and
 * selection as they were.
 */
#include "progression/boosters/booster_stock.h"

#include "progression/boosters/booster_table.h"

namespace zestivo {
namespace {

using namespace SharedPreferences;

void report(const Booster& booster, analytics::BoosterAction action) {
    FaceBookAnalytics::FBAnalyticsBooster(booster.reportedAs, action, SelectedLevel.get() + 1);
}

} // namespace

bool buyBooster(const Booster& booster) {
    // A count that cannot hold one more would take the gems for nothing.
    const bool isFull = booster.count.get() >= booster.count.range.highest;
    // A full count short-circuits the test, so spend() is reached only when the booster can be
    // added.
    if (isFull || !wallet::spend(wallet::Currency::Gems, booster.gems)) {
        return false;
    }
    booster.count.add(1);
    report(booster, analytics::BoosterAction::Bought);
    FaceBookAnalytics::FBAnalyticsGemsUsage(analytics::GemsFor::BoosterOrKeys, booster.gems,
                                            SelectedRestaurant.get(), SelectedLevelOrg.get() + 1,
                                            HighestLevelUnlocked.get());
    return true;
}

bool chooseBooster(const Booster& booster) {
    // A booster that is already selected is refused, so that one level does not use up two.
    if (booster.count.get() == 0 || booster.isSelected.get()) {
        return false;
    }
    booster.count.add(-1);
    booster.isSelected.set(true);
    report(booster, analytics::BoosterAction::Used);
    return true;
}

std::optional<int> BoosterStockLabel::count() const {
    return booster_.count.get();
}

void BoosterLockNote::onEnable() {
    // Tested on enabling, not on each frame.
    object().setActive(!booster_.isUnlocked());
}

} // namespace zestivo
