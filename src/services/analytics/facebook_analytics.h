/*
 * Declares the vocabulary of the analytics events and one static operation for each. Callers pass
 * enumeration values, and the implementation turns nearly all of them into texts by position, so
 * the numbers given here are part of the contract with the word arrays in event_table.h.
 */
#pragma once

#include <string_view>

namespace zestivo {

/// What the events say. A value that is not named here is reported as an empty text.
namespace analytics {

// Starts at 0, unlike most of its neighbours, so a zero-initialised value reads as a win.
enum class Finish { Win, Lose };
/// The answer to an offer: more time, more customers or a second chance.
enum class Offer { Bought = 1, Refused };
enum class Mishap { LostCustomer = 1, Trash, Burn };
enum class Pause { Continue = 1, Quit };
enum class Booster { BurnProofPan = 1, InstantCook, DoubleCredit, Candy, CupCake };
enum class BoosterAction { Bought = 1, Used };
// The only enumeration reported as a bare number, so its values must keep their meaning.
enum class GemsFor { Time = 1, Customers, BoosterOrKeys, Continue };
enum class Keys { FindLevel = 1, Bought, UnlockedRestaurant };
enum class Rating { Closed, Submit, Later, Email, NoThanks };
enum class RatingType { None, Rewarded, Simple };
// A new placement belongs at the end, with its word added to kAdPlacementWords; without one it is
// reported as an empty text.
enum class AdPlacement { StartUp = 1, Pause, GameLose, GameWin, Rewarded };
enum class AdSource { None, Spare, Network, Social, Engine };
enum class AdShownAs { Main = 1, BackUp, NoAd };

} // namespace analytics

/// The catalogue of analytics events, one operation each. Levels are counted from 1, as the player sees them.
class FaceBookAnalytics {
public:
    static void FBAnalyticsFbLogin(bool isLogin);
    static void FBAnalyticsAchievement(std::string_view achivementName);
    // Sends two pairs, restaurant with level and item with its upgrade, each joined by a dash.
    static void FBAnalyticsKitchenUpgrade(int resId, int levelId, int coinSpend, int itemId, int itemUpgrade,
                                          bool isFullyUpgraded);
    static void FBAnalyticsGameOver(analytics::Finish status, int resID, int levelId, int stars,
                                    int coinsGained, bool alreadyPlayed, bool madelObtained);
    static void FBAnalyticsRate(analytics::Rating action, analytics::RatingType type, int rateStars);
    static void FBAnalyticsMoreCustomer(analytics::Offer action);
    static void FBAnalyticsAdsInfo(analytics::AdPlacement adPlacement, analytics::AdSource adsName,
                                   analytics::AdShownAs status);
    static void FBAnalyticsBooster(analytics::Booster boosterType, analytics::BoosterAction action,
                                   int levelnum);
    static void FBAnalyticsAddTime(analytics::Offer action, int levelId);
    static void FBAnalyticsPause(analytics::Pause action, int levelId);
    static void FBAnalyticsLikeBtn();
    static void FBAnalyticsSaveMe(analytics::Offer action, analytics::Mishap message);
    // startEndPoint is appended to the action's word, and by default adds nothing.
    static void FBAnalyticsMissingKey(analytics::Keys action, int keys, std::string_view startEndPoint = {});
    static void FBAnalyticsDailyReward(int day);
    static void FBAnalyticsGemsUsage(analytics::GemsFor reason, int gemsSpend, int res, int level,
                                     int highestunlocklevel);
    // All the numbers are plain ints, so a swapped pair compiles; the highest unlocked level comes
    // before the current level and restaurant.
    static void FBAnalyticsQuitGame(std::string_view quiteScreen, int coins, int gems, int remainingLife,
                                    int highestUnlockedLevel, int level, int res);
};

} // namespace zestivo
