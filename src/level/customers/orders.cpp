/*
 * Turns order strings into order codes, and works out where products are found, what dishes cost
 * and what tip is due. The functions keep no state between calls.
 */
#include "level/customers/orders.h"

#include <fmt/core.h>

#include "data/game_data.h"

namespace zestivo {
namespace {

constexpr std::string_view kFirstLettersOfCodes = "CMADS";
constexpr int kTip = 2;
constexpr float kTipWindowSeconds = 16;

} // namespace

std::vector<std::string> parseOrder(std::string_view order) {
    std::vector<std::string> entries;
    while (!order.empty()) {
        const std::string_view item = order.substr(0, order.find(','));
        // The comma goes along with the item. The last item has none, so the minimum keeps the
        // step within what is left.
        order.remove_prefix(std::min(item.size() + 1, order.size()));

        const std::size_t codeBegin = item.find_first_of(kFirstLettersOfCodes);
        // An empty item has no code letter, so the first test fails before front() is read. Items
        // without a leading digit from 1 to 9 are dropped.
        if (codeBegin != std::string_view::npos && item.front() >= '1' && item.front() <= '9') {
            entries.insert(entries.end(), item.front() - '0', std::string(item.substr(codeBegin)));
        }
    }
    return entries;
}

std::string_view orderCodeOf(std::string_view dishName) {
    return dishName.substr(0, dishName.find('('));
}

std::string productPath(int restaurant, std::string_view orderCode) {
    const char* folderSuffix = restaurant == kBreakfastRestaurant ? "a" : "";
    return fmt::format("Prefabs/Restaurant-{}{}/Products/{}", restaurant, folderSuffix, orderCode);
}

// The sum is cut to whole coins only at the end, so fractions add up first: 1.5 and 1.5 make 3,
// not 2.
int priceOfDish(int restaurant, const std::vector<int>& ingredientIds) {
    float price = 0;
    for (const int id : ingredientIds) {
        price += GameData::priceOf(restaurant, id);
    }
    return static_cast<int>(price);
}

// A wait of exactly 16 seconds still earns the tip.
int tipAfterWaiting(float seconds) {
    return seconds <= kTipWindowSeconds ? kTip : 0;
}

} // namespace zestivo
