/*
 * Holds the fixed texts of the analytics events in two groups. An EventKind carries what an event
 * says every time it is sent, and the word arrays turn enumeration values into text by using the
 * value as an index. The arrays are therefore tied to the enumerations in facebook_analytics.h:
 * inserting, removing or reordering a value on one side without the other makes events report the
 * wrong word.
 */
#pragma once

#include <array>

// The dashboards are built on these texts, so they are sent as they stand, misspellings included.

namespace zestivo::analytics {

/// What is the same every time an event is sent.
struct EventKind {
    // The name under which the event is recorded. It need not be unique among the kinds.
    const char* name;
    // Sent as the parameter fb_content_id, which is what separates two kinds that share a name.
    const char* contentId;
    // Sent as fb_description with every event of the kind.
    const char* description;
};

// The kinds are constants of static storage, so the pointers they hold stay valid for the whole
// run and can be passed on by reference.
inline constexpr EventKind kLogin{"Facebook_Log_Events", "Facebook Login!",
                                  "This Event is Called when FaceBook is loggedIn or logged Out."};
inline constexpr EventKind kAchievement{
    "Achivement_Collect_Event", "Achivements!",
    "This Events is called when ever a user unlockes an achivement and collect it with Collect btn."};
inline constexpr EventKind kKitchenUpgrade{
    "New_KitchenUpgrade_Event", "Kitchen Upgrade Menu",
    "This Event is Called whenever User Upgrade a Kitchen Item of a selected Restaurent Btn"};
inline constexpr EventKind kGameOver{
    "Game_Over_Event", "Game Over!",
    "this Event is Called whenever the game is finished playing either with win or loose"};
inline constexpr EventKind kRate{"Rate_Us_Event", "Rate Us Popup",
                                 "This Event is Called whenever a user is intracting with Rate Up Popup"};
inline constexpr EventKind kMoreCustomers{
    "More_Customer_popup_Event", "Buy More Customers Popup",
    "this Event is Called whenever the Buy More Customer popup Apears and user interact with it."};
// Also used when no ad was displayed: the source and shown-as words then say so, as "NoAds" and
// "No_Ad".
inline constexpr EventKind kAdsInfo{"Ads_Info_Event", "Show Ads Event",
                                    "This Event is called whenever any kind of ads is displayed"};
inline constexpr EventKind kBooster{"Boosters_Use_Event", "Booster Event",
                                    "This Event is Called Whenever user Buy or use Booster."};
inline constexpr EventKind kAddTime{
    "Add_Time_Event", "Add Time Popup",
    "This Event is Called Whenever User is interacted with the buy More time Popup."};
inline constexpr EventKind kPause{"Pause_Popup_Event", "Pause Game Popup",
                                  "This Event is Called Whenever User is interacted with the Pause Popup."};
inline constexpr EventKind kLike{"Like_Btn_Event", "Like Button Pressed",
                                 "This Event is Called Whenever User Clicked On LikeBtn."};
inline constexpr EventKind kSaveMe{
    "New_Save_Me_Event", "Save My progress",
    "This Event is Called Whenever target fail popup apear and user interact with it."};
// One kind covers three popups, and the action word from kKeysWords tells which of them is meant.
inline constexpr EventKind kMissingKey{
    "Missing_key_Event", "Missing_Keys/Keys_Info/Restaurant_Unlock Popup",
    "This Event is Called Whenever a new restaurant unlocks or user is intracted with key info poup or "
    "missing key Popup."};
inline constexpr EventKind kDailyReward{"Daily_Reward_collect_Event", "DailyReward Collected",
                                        "This Event is Called Whenever User Collects His/Her Daily Reward."};
/// It shares its name with the daily reward; the content id tells them apart.
inline constexpr EventKind kGemsUsage{"Daily_Reward_collect_Event", "Gems Spending",
                                      "This Event is Called Whenever User Spend gems on something."};
inline constexpr EventKind kQuit{"Application_is_Quite", "Game/Application Quit",
                                 "This Event is Called whenever this game is closed or terminated"};

// The word for each value of an enumeration, from 0.

inline constexpr std::array kFinishWords{"Game_Win", "Game_Lose"};
// Offer starts at 1, so an empty text fills place 0 and keeps the rest in line: Bought is 1 and
// gives "Bought_30_Sec_with_Gems", Refused is 2 and gives "Closed_Popup".
inline constexpr std::array kAddTimeWords{"", "Bought_30_Sec_with_Gems", "Closed_Popup"};
// Indexed by the same Offer as kAddTimeWords, with words of its own, so a new Offer value needs an
// entry in both.
inline constexpr std::array kSaveMeWords{"", "Buy_With_Gems", "Replay/CloseMessage"};
inline constexpr std::array kMishapWords{"", "NLC_Message", "Trash_Message", "Burn_Message"};
inline constexpr std::array kPauseWords{"", "Continue", "Back_To_MainMenu"};
inline constexpr std::array kBoosterWords{
    "", "Burn_Proof_Pan", "Instant_Cook", "Double_Credit", "Candy_Booster", "CupCake_Booser"};
inline constexpr std::array kBoosterActionWords{"", "Bought_Booster", "Used_Booster"};
// The first two words end in a space because a place is appended to them; the third stands alone.
inline constexpr std::array kKeysWords{"", "Find_Missing_Key_Level_in ", "Buy_Keys_With_Gems_in ",
                                       "Unlocked_New_Restaurant"};
// Rating starts at 0, so there is no empty entry in front, and Closed gives "Closed_Popup".
inline constexpr std::array kRatingWords{"Closed_Popup", "Submit", "Later_Clicked", "Email_Clicked",
                                         "NoThanks_Clicked"};
inline constexpr std::array kRatingTypeWords{"", "SBR_Rate", "Simple_Rate"};
// Pause is 2 and GameWin is 4 in AdPlacement, so they give "Pause_Ads" and "Game_Win".
inline constexpr std::array kAdPlacementWords{"",         "StartUp_Ads", "Pause_Ads", "Gameloose_Ads",
                                              "Game_Win", "Rewarded_Ad"};
// Here 0 is a real answer, not a filler: None is reported as "NoAds". Network, with value 2,
// becomes "Applovin".
inline constexpr std::array kAdSourceWords{"NoAds", "Admob", "Applovin", "Facebook", "Engine"};
inline constexpr std::array kAdShownAsWords{"", "Main_Ad", "BackUp_Ad", "No_Ad"};

} // namespace zestivo::analytics
