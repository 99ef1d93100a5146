#pragma once

#include <array>
#include <string_view>

namespace zestivo {

/// How well an automatic player plays. The skills differ in nothing else.
struct Skill {
    std::string_view name;
    /// The most presses in any stretch of that length. A drag is one, and a double tap two.
    int presses;
    double inSeconds;
    /// How late it notices an order, or something that has finished cooking.
    double noticeSeconds;
    /// How many dishes it has ready or on the way that nobody has ordered yet.
    int spareDishes;
    /// Starts side orders before anybody asks for one.
    bool stocksSideOrders;
    double dragSeconds;
};

inline constexpr Skill kExpert{.name = "expert",
                               .presses = 4,
                               .inSeconds = 1,
                               .noticeSeconds = 0.6,
                               .spareDishes = 6,
                               .stocksSideOrders = true,
                               .dragSeconds = 0.3};

inline constexpr Skill kCasual{.name = "casual",
                               .presses = 3,
                               .inSeconds = 2,
                               .noticeSeconds = 1,
                               .spareDishes = 1,
                               .stocksSideOrders = false,
                               .dragSeconds = 0.7};

inline constexpr std::array kSkills{kExpert, kCasual};

} // namespace zestivo
