/*
 * Builds each analytics event and hands it to the event log of the outside services. Every
 * operation follows the same path: it picks an EventKind, turns its arguments into named
 * parameters, with wordFor supplying texts for most enumerations and dashed joining pairs of
 * numbers, and passes both to send. There the parameters common to all events are added around the
 * operation's own. Nothing is kept between calls, so the operations can be called in any order.
 */
#include "services/analytics/facebook_analytics.h"

#include <fmt/core.h>

#include <span>

#include "services/analytics/event_table.h"
#include "services/outside/event_log.h"
#include "services/outside/outside.h"

namespace zestivo {

using namespace analytics;

namespace {

// One parameter name shared by many events, so its value has meaning only together with the kind
// of event.
constexpr const char* kAction = "Action_Performed";

// Uses the value as an index, and the bounds check guards the array against values that have no
// word. With kPauseWords, Quit is 2 and gives "Back_To_MainMenu", while 3 gives the fallback. A
// negative value turns into a huge unsigned index and so ends at the fallback too.
template <class Code>
std::string wordFor(Code code, std::span<const char* const> words, const char* otherwise = "") {
    const auto index = static_cast<std::size_t>(code);
    return index < words.size() ? words[index] : otherwise;
}

// Packs two numbers into one parameter: restaurant 3 and level 12 become "3-12". The order
// matters, as "12-3" would name another level.
std::string dashed(int first, int second) {
    return fmt::format("{}-{}", first, second);
}

void send(const EventKind& kind, std::initializer_list<EventParameter> own = {}) {
    // The summed value is 1 for every event, so amounts such as coins or gems travel only as
    // parameters.
    AppEvent event{.name = kind.name, .valueToSum = 1};
    event.parameters.push_back({"fb_content_id", kind.contentId});
    event.parameters.push_back({"fb_description", kind.description});
    // The event's own parameters go between the common ones, in the order in which the operation
    // lists them.
    event.parameters.insert(event.parameters.end(), own);
    event.parameters.push_back({"fb_success", 1});
    outside().events->record(event);
}

} // namespace

void FaceBookAnalytics::FBAnalyticsFbLogin(bool isLogin) {
    send(kLogin, {{"Is_Login", isLogin}});
}

void FaceBookAnalytics::FBAnalyticsAchievement(std::string_view achivementName) {
    send(kAchievement, {{"AchivementName", std::string(achivementName)}});
}

void FaceBookAnalytics::FBAnalyticsKitchenUpgrade(int resId, int levelId, int coinSpend, int itemId,
                                                  int itemUpgrade, bool isFullyUpgraded) {
    send(kKitchenUpgrade, {{"Res_Level_Num", dashed(resId, levelId)},
                           {"Kitchen_Item_Id", dashed(itemId, itemUpgrade)},
                           {"CoinsSpend", coinSpend},
                           {"Kitchen_Fully_Upgrade", isFullyUpgraded}});
}

void FaceBookAnalytics::FBAnalyticsGameOver(Finish status, int resID, int levelId, int stars, int coinsGained,
                                            bool alreadyPlayed, bool madelObtained) {
    // Finish counts from 0 and its array has no filler in front, so Win gives "Game_Win" and Lose
    // gives "Game_Lose".
    send(kGameOver, {{"Game_finish_Status", wordFor(status, kFinishWords)},
                     {"Res_Level_Num", dashed(resID, levelId)},
                     {"Stars_Count_Event", stars},
                     {"Coins_Gained", coinsGained},
                     {"Level_Already_Played", alreadyPlayed},
                     {"Madel_Obtained", madelObtained}});
}

void FaceBookAnalytics::FBAnalyticsRate(Rating action, RatingType type, int rateStars) {
    // A rating action outside the table is reported as a closed popup instead of an empty text.
    // The rating type keeps the empty fallback, which is also the word for None.
    send(kRate, {{kAction, wordFor(action, kRatingWords, "Closed_Popup")},
                 {"RateType", wordFor(type, kRatingTypeWords)},
                 {"Stars_Given_By_User", rateStars}});
}

void FaceBookAnalytics::FBAnalyticsMoreCustomer(Offer action) {
    // Compared directly instead of looked up, so every answer other than Bought, even an unnamed
    // value, counts as a closed popup.
    send(kMoreCustomers, {{kAction, action == Offer::Bought ? "Buy_Customers_with_Gems" : "Closed_Popup"}});
}

void FaceBookAnalytics::FBAnalyticsAdsInfo(AdPlacement adPlacement, AdSource adsName, AdShownAs status) {
    send(kAdsInfo, {{"Ad_Placement", wordFor(adPlacement, kAdPlacementWords)},
                    {"Displayed_Ad_Name", wordFor(adsName, kAdSourceWords)},
                    {"Ad_Displayed_As", wordFor(status, kAdShownAsWords)}});
}

void FaceBookAnalytics::FBAnalyticsBooster(Booster boosterType, BoosterAction action, int levelnum) {
    send(kBooster, {{"Booster_Type", wordFor(boosterType, kBoosterWords)},
                    {kAction, wordFor(action, kBoosterActionWords)},
                    {"Level_Number", levelnum}});
}

void FaceBookAnalytics::FBAnalyticsAddTime(Offer action, int levelId) {
    send(kAddTime, {{kAction, wordFor(action, kAddTimeWords)}, {"Level_Number", levelId}});
}

void FaceBookAnalytics::FBAnalyticsPause(Pause action, int levelId) {
    send(kPause, {{kAction, wordFor(action, kPauseWords)}, {"Level_Number", levelId}});
}

void FaceBookAnalytics::FBAnalyticsLikeBtn() {
    // Has no parameters of its own, so only the content id, the description and the success mark
    // are sent.
    send(kLike);
}

void FaceBookAnalytics::FBAnalyticsSaveMe(Offer action, Mishap message) {
    // The answer is an Offer, as in FBAnalyticsAddTime, but the words differ: Refused is
    // "Replay/CloseMessage" here and "Closed_Popup" there.
    send(kSaveMe,
         {{kAction, wordFor(action, kSaveMeWords)}, {"Save_Me_From", wordFor(message, kMishapWords)}});
}

void FaceBookAnalytics::FBAnalyticsMissingKey(Keys action, int keys, std::string_view startEndPoint) {
    // The place is glued to the end of the word: Bought with "Paris" gives "Buy_Keys_With_Gems_in
    // Paris". UnlockedRestaurant has no trailing space, so a text passed with it would follow
    // directly.
    send(kMissingKey, {{kAction, wordFor(action, kKeysWords).append(startEndPoint)}, {"Keys_Count", keys}});
}

void FaceBookAnalytics::FBAnalyticsDailyReward(int day) {
    send(kDailyReward, {{"Daily_Reward_Day", day}});
}

void FaceBookAnalytics::FBAnalyticsGemsUsage(GemsFor reason, int gemsSpend, int res, int level,
                                             int highestunlocklevel) {
    // The reason is sent as its number, without a word table: Continue arrives as 4. Renumbering
    // GemsFor would change what is reported.
    send(kGemsUsage, {{"Res_Level_Num", dashed(res, level)},
                      {"Highest_Unlock_Level", highestunlocklevel},
                      {kAction, static_cast<int>(reason)},
                      {"Gems_Used", gemsSpend}});
}

void FaceBookAnalytics::FBAnalyticsQuitGame(std::string_view quiteScreen, int coins, int gems,
                                            int remainingLife, int highestUnlockedLevel, int level, int res) {
    send(kQuit, {{"Game_Quite_Screen", std::string(quiteScreen)},
                 {"Available_Coins", coins},
                 {"Available_Gems", gems},
                 {"Remaining_Lifes", remainingLife},
                 {"Level_Number", level},
                 {"Restaurent_Number", res},
                 {"Highest_Unlock_Level", highestUnlockedLevel}});
}

} // namespace zestivo
