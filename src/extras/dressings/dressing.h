#pragma once

#include <array>
#include <string_view>

#include "dishline/plates/dish_holder.h"

namespace zestivo {

/// One dressing: which dishes take it, going by their names, and what it makes of them.
struct Dressing {
    const char* plateTag;
    int ingredientId;
    std::array<std::string_view, 2> needs;
    std::array<std::string_view, 3> ruledOutBy;
    std::string_view makes;
    /// What it is called in the log, where its use is logged.
    std::string_view title{};
    /// A dressing that may be on the dish already, in which case the dish gets both.
    std::string_view goesWith{};

    /// Never a dish that is on its way to a customer or the bin.
    bool suits(const DishHolder& holder) const;
    /// `suffix` is added to the dressed dish's name, as "-Raw" is for a pizza that is still to be baked.
    void applyTo(DishHolder& holder, std::string_view suffix = {}) const;
};

inline constexpr int kEntreeDressingNumber = 3;
/// Holds a carried dressing clear of the finger.
inline constexpr float kDressingLift = 0.5f;

// By number, from 1. Both throw for a number that no dressing has.

/// The main dish's two dressings, and the entree's.
const Dressing& dishDressing(int number);
/// Toast, butter on that toast, sausages, and sauce on those sausages.
const Dressing& breakfastDressing(int number);

} // namespace zestivo
