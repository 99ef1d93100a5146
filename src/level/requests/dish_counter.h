#pragma once

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestivo {

/// A stored stock of servings. There is one for each half of the main dish and of the entree.
class DishCounter {
public:
    static const DishCounter MainDishPart01;
    static const DishCounter MainDishPart02;
    static const DishCounter AppetizerPart01;
    static const DishCounter AppetizerPart02;

    int Get() const { return key_.get(); }
    void Set(int dishes) const { key_.set(dishes); }
    void Add(int dishes) const { key_.add(dishes); }
    void Refill() const { key_.set(GameData::NoOfDishesToAddWhenRefill); }

private:
    explicit constexpr DishCounter(const IntKey& key) : key_(key) {}

    const IntKey& key_;
};

inline constexpr DishCounter DishCounter::MainDishPart01{SharedPreferences::MainDishPart01Counter};
inline constexpr DishCounter DishCounter::MainDishPart02{SharedPreferences::MainDishPart02Counter};
inline constexpr DishCounter DishCounter::AppetizerPart01{SharedPreferences::AppetizerPart01Counter};
inline constexpr DishCounter DishCounter::AppetizerPart02{SharedPreferences::AppetizerPart02Counter};

} // namespace zestivo
