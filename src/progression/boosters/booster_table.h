/*
 * Holds the fixed data of the boosters, with the keys to the player's stock and selection. Buying,
 * choosing and the labels take a row by reference and work through its keys, so the table stays
 * constant while the stored values change. Row order carries meaning: it gives the info id, puts
 * the boosters chosen before a level first, and fixes the two named references at the end.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "services/analytics/facebook_analytics.h"

namespace zestivo {

/// A consumable helper for one level.
struct Booster {
    std::string_view storeButton;
    /// Its button on the panel before a level; empty for one that is used during a level.
    std::string_view panelButton{};
    // The number owned is held behind the key, which is why a const Booster can still be bought or
    // used up.
    IntKey count;
    FlagKey isSelected;
    int gems;
    /// A global level.
    int unlockLevel;
    analytics::Booster reportedAs;
    std::string_view info;

    // Read on each call, so an unlock counts at once. A booster with unlock level 12 is locked
    // while the highest level is 11 and unlocked from 12 on.
    bool isUnlocked() const { return SharedPreferences::HighestLevelUnlocked.get() >= unlockLevel; }
};

/// The first rows of the table are the boosters that are chosen before a level.
inline constexpr int kPreLevelBoosters = 3;

/// By info id.
inline constexpr std::array<Booster, 5> kBoosters{{
    {.storeButton = "B1",
     .panelButton = "Booster01",
     .count = SharedPreferences::b_BurnProofPans,
     .isSelected = SharedPreferences::isBurnProofPanSelected,
     .gems = GameData::GemsRequiredToBuyBurnProoferPan,
     .unlockLevel = GameData::FirstBoosterUnlockLevel,
     .reportedAs = analytics::Booster::BurnProofPan,
     .info = "This Burn Proof Pan Booster Prevent Your Food from Burning."},
    {.storeButton = "B2",
     .panelButton = "Booster02",
     .count = SharedPreferences::b_fastCooking,
     .isSelected = SharedPreferences::isFastCookingSelected,
     .gems = GameData::GemsRequiredToBuyFF,
     .unlockLevel = GameData::ThirdBoosterUnlockLevel,
     .reportedAs = analytics::Booster::InstantCook,
     .info = "Instant Cooking Booster Cut Down the Cooking time For Customer's Servings."},
    {.storeButton = "B3",
     .panelButton = "Booster03",
     .count = SharedPreferences::b_DoubleProfit,
     .isSelected = SharedPreferences::isDoubleProfitSelected,
     .gems = GameData::GemsRequiredToBuyDoubleP,
     .unlockLevel = GameData::FifthBoosterUnlockLevel,
     .reportedAs = analytics::Booster::DoubleCredit,
     .info = "Double Credit Booster Doubles Your Earned Reward."},
    {.storeButton = "B6",
     .count = SharedPreferences::b_Candies,
     .isSelected = SharedPreferences::isCandiesSelected,
     .gems = GameData::GemsRequiredToBuyCandies,
     .unlockLevel = GameData::SecondBoosterUnlockLevel,
     .reportedAs = analytics::Booster::Candy,
     .info = "Candies Booster Helps you to busy your customer & You Take More Time To Serve"},
    {.storeButton = "B7",
     .count = SharedPreferences::b_CupCakes,
     .isSelected = SharedPreferences::isCupCakeSelected,
     .gems = GameData::GemsRequiredToBuyCupCakes,
     .unlockLevel = GameData::ForthBoosterUnlockLevel,
     .reportedAs = analytics::Booster::CupCake,
     .info = "Cup Cake Booster Increase Your Customers Patient So You Can Take More Time To Serve"},
}};

// Rows 3 and 4, the first two after those chosen before a level; a row inserted ahead of them
// would make these names refer to another booster.
inline constexpr const Booster& kCandies = kBoosters[kPreLevelBoosters];
inline constexpr const Booster& kCupcakes = kBoosters[kPreLevelBoosters + 1];

} // namespace zestivo
