#pragma once

#include <stdexcept>
#include <string>

// A family of stations is one class, constructed with a restaurant number, and a table with a row of rules
// for each restaurant that has the station.

namespace zestivo {

/// In place of a restaurant number, for the member of a family that belongs to no restaurant.
inline constexpr int kNoRestaurant = -1;

/// Gives one member of a family its own name: `using TrashBinController_0 = Member<TrashBin, 0>;`
template <class Family, int Restaurant>
class Member final : public Family {
public:
    Member() : Family(Restaurant) {}
};

/// The row of a family's table whose `restaurant` field matches; throws when the family has no such member.
template <class Table>
const auto& rowOf(const Table& table, int restaurant) {
    for (const auto& row : table) {
        if (row.restaurant == restaurant) {
            return row;
        }
    }
    throw std::out_of_range("this station has no member for restaurant " + std::to_string(restaurant));
}

} // namespace zestivo
