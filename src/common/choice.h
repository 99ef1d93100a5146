#pragma once

#include "data/restaurants.h"
#include "engine/core/run_local.h"

namespace zestivo {

/// What the player chose on the world screen. It outlives the change into the level, which reads it.
struct Choice {
    /// A restaurant number and its unlock index.
    static inline RunLocal<int> selectedRestaurant{kRestaurants[0].number};
    static inline RunLocal<int> selectedresIndex;
    /// The level within that restaurant.
    static inline RunLocal<int> selectedLevel;
    /// The latest unlocked restaurant and its unlock index.
    static inline RunLocal<int> lUR{kRestaurants[0].number};
    static inline RunLocal<int> lURIndex;
};

} // namespace zestivo
