/*
 * Holds the fixed orders as text and picks the list for a restaurant and level. The breakfast
 * restaurant has its own tables, and the other restaurants share one set. Nothing here parses the
 * orders, so a misspelt code would pass unnoticed through ordersOf and extraOrdersOf. No order
 * adds up to more than three items.
 */
#include "data/game_data.h"

// An order is a list of items, each a count and a code: M main dish, A entree, C cookie, S side order, D
// drink. A code may go on with its dressings, as in MD1D2.

namespace zestivo {

// One row per level, counted from 0. A D straight after the count is a drink, while D with a digit
// after a dish is a dressing: "1MD1D2,1D" is one main dish with both dressings, and one drink.
// Items come in no fixed order, as "1M,1D" and "1D,1M" show. New codes arrive by row: A at index
// 2, MD1 at 5, AD1 at 9, MD2 at 12 and S at 14, so moving an order to an earlier row can ask for
// something that its level does not otherwise use.
const std::array<OrderList, GameData::totalLevels> GameData::customersOrder{{
    {"1M", "1M,1D", "1M", "1D,1M", "2M"},
    {"2M,1D", "1M", "2M,1D", "1D", "2M"},
    {"1A,1D", "2M,1D", "1A", "2M,1D", "1A", "1M"},
    {"1A,1D", "2M", "1A,1M", "1A,1M", "1M", "1A,1M,1D"},
    {"1M,1A", "1A,1D", "1M", "2A,1D", "1A,1D", "1M,1A", "1M,1D"},
    {"1MD1,1D", "1M,1MD1", "1D,1A,1M", "2A,1D", "2M", "1M,1A,1D", "2A", "1A,1D", "1M,1MD1"},
    {"1A,1D", "3MD1", "1D,1MD1", "2A,1MD1", "1A,1M", "1A,1D", "1M,2MD1", "1M,1A", "3A", "1MD1,1D", "2D,1A",
     "1D", "1D,1M,1MD1"},
    {"1M,1MD1,1D", "2A,1D", "1M,2D", "2M,1D", "3D", "1A,1D", "2D,1M", "1M,2MD1", "2M,1A", "2A,1D", "2D,1M",
     "2D", "1MD1,1A,1D"},
    {"1M,1D", "1A,2D", "1M,1D,1MD1", "1MD1,2D", "1M,1A", "1M,1A,1D", "2D,1MD1", "2A,1M", "1D,1A,1M", "2A,1D",
     "2D,1M", "1MD1,1M", "1D,2A", "1M,1D,1MD1", "1MD1,2D", "1M,1A", "1M,1A,1D", "2D,1MD1"},
    {"1AD1", "1D,1MD1", "1D,2AD1", "1A,1AD1,1D", "1M,1D", "2AD1,1D", "1M,1MD1,1AD1", "1A,1AD1", "2D,1AD1",
     "1MD1,1A,1AD1"},
    {"1A,1D,1M", "1M,1MD1,1D", "2AD1,1D", "1A,2D", "1M,1A,1D", "1MD1,2D", "2AD1,1D", "1A,2M", "1M,2D",
     "1A,1D", "1M,2D", "1D,1A,1AD1", "1M,2MD1"},
    {"1A,1M,1D", "1AD1,1MD1", "2A,1D", "1M,2D", "1M,1MD1,1AD1", "1A,1M", "1A,2D", "2D,1M", "1M,1D,1AD1",
     "1D,1A,1AD1", "1M,1A,1D"},
    {"1MD2,1D", "3D", "1D,1A,1MD1", "1A", "1MD1,1AD1", "1MD1D2,1D", "1AD1,1M", "1A,1D", "2D,1MD2", "2MD1D2",
     "2A", "1M,1A", "1A,1D", "1A,1MD1D2,1D", "1MD1D2,1D"},
    {"1MD2,1D,1AD1", "1A,1AD1,1D", "2D,1M", "2D", "1M,2MD2", "2M,1AD1", "1A,1M", "1A,1D", "2D",
     "1M,1MD1,1MD2", "1A,1AD1", "1A,1M"},
    {"1S,1AD1", "1S,1MD2", "1D,1S", "1M,1MD2", "1A,1AD1,1S", "2D,1S", "1MD1,1D,1AD1", "1MD1,1MD2", "1D",
     "1A,1AD1,1D", "1A,1S", "1M,2D", "1MD2,1S,1D", "1AD1,1M,1S"},
    {"1M,1AD1,1S", "2S,1D", "2D,1S", "1M,1MD2", "1AD1", "1A,1S", "2D,1S", "2MD2", "1M,1MD1", "1D",
     "1A,1AD1,1D", "1A,1S", "1M,2D", "1S,2D", "1A,2D", "1MD2,1S,1D", "1M,1AD1,1S", "1D,2S"},
    {"1AD1,2S", "1S,1MD1,1MD2", "2A,1S", "1M,1MD2", "1A,1AD1,1S", "2S,1D", "1MD1,1D,1AD1", "1MD1,1MD2,1M",
     "3D", "1A,1AD1,1D", "1A,1S", "1M,2D", "1A,1AD1,1S"},
    {"1AD1,1D", "1MD2,2S", "1D,1MD2,1AD1", "2M,1S", "1MD2,2D", "1A,1AD1,1S", "2S,1D", "3MD1", "2MD2,1A",
     "2AD1", "1MD1,1A,1D", "3S", "1M,2S", "1A,1AD1,1S"},
    {"1M,1MD2", "1A,1AD1,1S", "2S,1D", "1MD1,1D,1AD1", "1M,1MD1,1MD2", "3D", "1A,1AD1,1D", "1A,1S", "1M,2D",
     "1A,1AD1,1S"},
    {"3S", "1MD2,1D,1S", "2S,1AD1", "1M,1MD2", "1A,1AD1,1S", "2S,1D", "2MD2", "1M,1MD1,1AD1", "1MD2,1D",
     "1AD1,1S,1D", "1A,2S", "1M,2S", "1A,2D", "1AD1,2D", "1MD2,1S,1D", "1AD1,1M,1D"},
}};

// Only the first ten rows are written out, and the array is as long as the one above, so later
// levels have empty lists. D2 and D4 never stand alone: they follow D1 and D3, as in CD1D2 and
// CD3D4. A code may be repeated within an order, as in "1CD3,1CD3" or "1D,1D", so a reader has to
// add the counts up.
const std::array<OrderList, GameData::totalLevels> GameData::customersOrderRes05{{
    {"1CD1", "1D", "1CD1,1D", "1D", "1CD1,1C", "1C,1D", "1D"},
    {"1C,1CD1", "1D", "1C,1CD1", "1D", "1C", "1CD1,1D", "1C,1CD1", "2CD1"},
    {"1CD3", "1C,1D", "1CD1", "1CD3", "1CD1,1CD3", "1CD3", "1D,1CD3", "1C,1D", "1C,1CD1", "1CD3"},
    {"1CD3,1CD1", "1C,1D", "1CD3", "1D", "1C,1CD3,1D", "1CD3,1CD1", "1CD3,1CD3", "1CD1,1D", "1CD3,1CD1",
     "1CD1,1D"},
    {"1CD1D2,1D", "1CD1", "1CD3", "1D", "1CD3,1CD1D2", "2CD1D2", "1CD3", "1D,1C", "1CD1,1CD3", "1D,1D"},
    {"1C,1CD3D4", "1CD1D2,1D", "1CD3,1D", "1CD1,1CD3", "1C,1D", "1D,1CD3", "1C", "1CD1,1CD1D2", "1D,1C",
     "2D"},
    {"1CD3D4,1D", "1CD1D2,2D", "1CD3,1CD3D4,1D", "1C,1D", "1CD1D2", "2D,1CD3", "1D,1C", "1D,1CD3",
     "1CD1D2,1CD3D4", "1C,2D"},
    {"1CD1D2,1CD3D4", "1CD1,1D", "2CD3D4,1D", "1C,1D", "1CD1D2,1CD3D4", "2D,1CD3", "1D,1CD3D4", "1CD1,1CD3",
     "1CD1D2,1CD3D4", "1C,2D", "1D,1C", "1CD3,1D"},
    {"1CD3D4,1D", "1CD1D2,1CD3D4,1D", "1CD1D2,1CD3D4", "1CD1,1CD3,1D", "1CD3D4,1D", "2D,1CD3", "2D,1CD1D2",
     "1CD3D4,1CD1D2", "3D", "1C,2D", "2D,1CD1D2", "1CD1,1D,1CD3", "1C,2D", "2CD3D4,1D"},
    {"1CD3,1CD3D4,1D", "1CD1,1CD1D2", "1CD3D4,1CD1D2", "1CD1,1CD3", "1CD1D2,1CD3D4,1D", "2D,1CD3",
     "1D,1CD3D4,1CD1D2", "1CD1,1CD3D4,1CD1D2", "1CD3,1CD1D2,1CD3D4", "1C,2D", "2D,1CD1D2", "1CD1,1CD3,1D",
     "2C,1D", "2CD3D4,1D"},
}};

// These two lists have no rows, so the same orders serve whichever level is played.
const OrderList GameData::outOfCustomersOrder{"1D", "2M,1D", "1M,1D"};
const OrderList GameData::outOfCustomersOrderRes05{"1D", "2CD1,1D", "1CD1,1D"};

const OrderList& GameData::ordersOf(int restaurant, int level) {
    // The level counts from 0, and at() throws for an index outside the table. Breakfast level 0
    // gives seven orders, but level 10 passes the check and gives an empty list. The reference is
    // to static data, so it stays valid after the call.
    return (restaurant == kBreakfastRestaurant ? customersOrderRes05 : customersOrder).at(level);
}

const OrderList& GameData::extraOrdersOf(int restaurant) {
    return restaurant == kBreakfastRestaurant ? outOfCustomersOrderRes05 : outOfCustomersOrder;
}

} // namespace zestivo
