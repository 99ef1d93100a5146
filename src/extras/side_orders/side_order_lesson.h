#pragma once

/// The steps of the donut restaurant's lesson on its side order.
namespace zestivo::side_order_lesson {

inline constexpr int kFry = 6;
inline constexpr int kWait = 7;
inline constexpr int kAddTopping = 8;
inline constexpr int kServe = 9;

} // namespace zestivo::side_order_lesson
