/*
 * Copies the selected restaurant's accepted record into the GameData tables. The restaurant and
 * level must be selected, and the record accepted, before these methods run, since they read the
 * selection anew and leave the tables unchanged when there is no record. InitLevelTables fills the
 * targets, scores and required stars; the kitchen prices are filled by a separate call.
 */
#include "data/game_data.h"
#include "data/level_data.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"

namespace zestivo {
namespace {

using SharedPreferences::SelectedRestaurant;

/// Leaves the table as it is while the selected restaurant has no data.
template <class List>
void copyFromSelected(RunLocal<List>& table, List PlistDataVariables::*list) {
    if (const PlistDataVariables* record = levelDataOf(SelectedRestaurant.get())) {
        table = record->*list;
    }
}

bool wasSelectedLevelWon() {
    const int level = SharedPreferences::SelectedLevelOrg.get();
    // A stored value of 1 or more counts as a win, and makes the callers take the replay lists.
    return SharedPreferences::restaurantAndLevels(SelectedRestaurant.get(), level).get() >= 1;
}

} // namespace

void GameData::InitTargetTypes() {
    copyFromSelected(TargetType, &PlistDataVariables::plistTargets);
}

void GameData::InitTargetTypes2() {
    copyFromSelected(TargetType2, &PlistDataVariables::plistTargets2);
}

void GameData::InitTargetAmount() {
    copyFromSelected(TargetAmount, &PlistDataVariables::plistTargetAmount);
}

void GameData::InitTargetAmount2() {
    copyFromSelected(TargetAmount2, &PlistDataVariables::plistTargetAmount2);
}

void GameData::InitStarsScore() {
    const bool replay = wasSelectedLevelWon();
    logError("{}", replay ? "Great than" : "Less than");
    // The breakfast restaurant fills a table of its own, so the other star table keeps its earlier
    // contents, and the other way round.
    copyFromSelected(SelectedRestaurant.get() == kBreakfastRestaurant ? StarsScoreRes05 : StarsScore,
                     replay ? &PlistDataVariables::plistStarScore2 : &PlistDataVariables::plistStarScore);
}

void GameData::InitRequiredStarsForMedals() {
    copyFromSelected(RequiredStarsForMedal, wasSelectedLevelWon() ? &PlistDataVariables::plistStarsRequire2
                                                                  : &PlistDataVariables::plistStarsRequire);
}

void GameData::InitLevelTables() {
    InitTargetTypes();
    InitTargetAmount();
    InitTargetTypes2();
    InitTargetAmount2();
    InitStarsScore();
    InitRequiredStarsForMedals();
}

void GameData::InitCoinsForKitchenUpgrade() {
    const int restaurant = SelectedRestaurant.get();
    const PlistDataVariables* record = levelDataOf(restaurant);
    if (!record) {
        return;
    }
    // The indexing below is unchecked: it needs four prices for breakfast and two per kitchen item
    // elsewhere. GetDataFromDictionary ensures this, but acceptLevelData does not check it.
    const std::vector<int>& prices = record->kitchen;
    if (restaurant == kBreakfastRestaurant) {
        constexpr int kDrinksItem = 5;
        logError("Reading Plist data");
        CoinsRequiredForCookieStoveUpgrade = prices[0];
        CoinsRequiredForCookieTrayUpgrade = prices[1];
        // Only the drinks entry of the shared price tables is written here; the other entries keep
        // what they held.
        CoinsRequiredForKitchenUpgrade1[kDrinksItem] = prices[2];
        CoinsRequiredForKitchenUpgrade2[kDrinksItem] = prices[3];
        return;
    }
    for (int item = 0; item < kKitchenItems; ++item) {
        // Prices lie in pairs, so item 2 takes prices[4] for its first upgrade and prices[5] for
        // its second.
        CoinsRequiredForKitchenUpgrade1[item] = prices[2 * item];
        CoinsRequiredForKitchenUpgrade2[item] = prices[2 * item + 1];
    }
}

} // namespace zestivo
