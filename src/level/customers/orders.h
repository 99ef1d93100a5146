#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zestivo {

inline constexpr std::string_view kDrinkCode = "D";
inline constexpr std::string_view kSideOrderCode = "S";

/// One order code for each unit of an order string: "2M,1D" is M, M and D.
std::vector<std::string> parseOrder(std::string_view order);

/// The order code of a dish, which is its object's name up to the first "(".
std::string_view orderCodeOf(std::string_view dishName);

/// Where the template of what can be ordered under this code is registered.
std::string productPath(int restaurant, std::string_view orderCode);

/// The coins that a dish of these ingredients is sold for.
int priceOfDish(int restaurant, const std::vector<int>& ingredientIds);

int tipAfterWaiting(float seconds);

} // namespace zestivo
