#pragma once

#include <array>

namespace zestivo {

/// How a booster is shown.
struct BoosterLook {
    const char* title;
    const char* icon;
};

/// In the order of the booster table.
inline constexpr std::array<BoosterLook, 5> kBoosterLooks{{
    {.title = "Burn-proof pan", .icon = "icons/booster-pan"},
    {.title = "Instant cooking", .icon = "icons/booster-fast"},
    {.title = "Double credit", .icon = "icons/booster-double"},
    {.title = "Candies", .icon = "icons/booster-candy"},
    {.title = "Cupcakes", .icon = "icons/booster-cupcake"},
}};

} // namespace zestivo
