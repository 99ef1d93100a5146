/*
 * Gives the name of each panel one compile-time spelling for code that fetches a panel by name, as
 * a customer does with kLostCustomerOffer once the game has agreed to make that offer.
 */
#pragma once

#include <string_view>

/// The children of a level's canvas that the level's rules open and close.
namespace zestivo::panels {

inline constexpr std::string_view kLose = "EndGamePanel";
inline constexpr std::string_view kWin = "GameWinPanel";

// These strings are object names, so renaming a panel means changing both.
inline constexpr std::string_view kLostCustomerOffer = "LeavingMsg";
inline constexpr std::string_view kTrashOffer = "TrashMsg";
inline constexpr std::string_view kBurnOffer = "BurnMsg";
inline constexpr std::string_view kAddTimeOffer = "AddTime-Popup";
inline constexpr std::string_view kMoreCustomersOffer = "OutOfCustomers";

inline constexpr std::string_view kBuyBoosters = "BuyBoosterPopUp";
inline constexpr std::string_view kBuyGems = "BuyGemsPopup";
inline constexpr std::string_view kStore = "Store";
inline constexpr std::string_view kAchievements = "AchievementsPopup";

} // namespace zestivo::panels
