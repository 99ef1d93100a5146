/*
 * Gives each tag string one constant, so that code which sets a tag and code which looks for it
 * cannot drift apart in spelling. The strings do not always follow the constants' names, so a tag
 * typed by hand should be copied from here.
 */
#pragma once

/// The tags by which the objects of a level find each other.
namespace zestivo::tags {

inline constexpr const char* kGameController = "GameController";
inline constexpr const char* kTutorialManager = "tutorialManager";
inline constexpr const char* kCustomer = "customer";
inline constexpr const char* kTrashBin = "trashbin";

// These begin with the same text as kCarriedPlate, "servingPlate", so tags have to be compared
// whole, not by prefix. The same holds for kIngredient and the two item tags.
inline constexpr const char* kMainPlate = "servingPlate-main";
inline constexpr const char* kEntreePlate = "servingPlate-antree";
inline constexpr const char* kMainItem = "ingredient-main";
inline constexpr const char* kEntreeItem = "ingredient-antree";
inline constexpr const char* kIngredient = "ingredient";
inline constexpr const char* kBigOven = "BigOven";
inline constexpr const char* kSmallOven = "SmallOven";
inline constexpr const char* kCookieStove = "CookieStove";

inline constexpr const char* kDrink = "drink";
inline constexpr const char* kSideOrder = "sideOrder";
// Extends the text of kSideOrder, "sideOrder", yet is a separate tag.
inline constexpr const char* kSideOrderCooker = "sideOrderDish";
inline constexpr const char* kFallingCandy = "Candy";

// Worn only while the player carries the object.
inline constexpr const char* kCarriedPlate = "servingPlate";
inline constexpr const char* kCarriedDrink = "drinkOrder";
inline constexpr const char* kCarriedCandy = "deliveryCandy";
inline constexpr const char* kCarriedSideRequest = "deliverySideRequest";

inline constexpr const char* kSideRequest = "sideRequest";
// Close in spelling to "servingPlate" but a different tag.
inline constexpr const char* kDeliveryTray = "serverPlate";
inline constexpr const char* kDeliveryTrayItem = "deliveryQueueItem";

} // namespace zestivo::tags
