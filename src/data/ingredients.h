#pragma once

// The ids that stations put on a plate and that customers compare with their orders.

namespace zestivo {

inline constexpr int kMainDishBaseId = 1;
inline constexpr int kEntreeBaseId = 2;
inline constexpr int kCookedMainItemId = 3;
inline constexpr int kCookedEntreeItemId = 4;
inline constexpr int kMainDressing1Id = 5;
inline constexpr int kMainDressing2Id = 6;
inline constexpr int kEntreeDressingId = 7;
inline constexpr int kSideOrderId = 8;
inline constexpr int kDrinkId = 9;

// The breakfast restaurant gives the same numbers meanings of its own; its drink is kDrinkId too.
inline constexpr int kCookieId = 2;
inline constexpr int kCookieDressing1Id = 3;
inline constexpr int kCookieDressing2Id = 4;
inline constexpr int kCookieDressing3Id = 5;
inline constexpr int kCookieDressing4Id = 6;

} // namespace zestivo
