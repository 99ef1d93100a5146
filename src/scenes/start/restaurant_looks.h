/*
 * Gives each restaurant its name and two pictures, in the order of kRestaurants, so that one index
 * serves both arrays.
 */
#pragma once

#include <array>

#include "data/restaurants.h"

namespace zestivo {

/// How a restaurant appears on the world screen.
struct RestaurantLook {
    // The array takes its length from kRestaurants: one entry too many does not compile, while a
    // forgotten one leaves these pointers null.
    const char* name;
    const char* open;
    const char* locked;
};

/// By unlock index.
inline constexpr std::array<RestaurantLook, kRestaurants.size()> kRestaurantLooks{{
    {.name = "Breakfast Diner", .open = "world/breakfast", .locked = "world/breakfast-locked"},
    {.name = "Fish Shack", .open = "world/fish", .locked = "world/fish-locked"},
    {.name = "Bistro", .open = "world/bistro", .locked = "world/bistro-locked"},
    {.name = "Donut Shop", .open = "world/donuts", .locked = "world/donuts-locked"},
    {.name = "Pizzeria", .open = "world/pizza", .locked = "world/pizza-locked"},
    {.name = "Burger Diner", .open = "world/burger", .locked = "world/burger-locked"},
    {.name = "Indian Palace", .open = "world/indian", .locked = "world/indian-locked"},
}};

} // namespace zestivo
