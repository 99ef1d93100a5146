/*
 * Drops random candies over a customer's seat, sweeping four columns with 0.1 seconds between
 * drops, while each candy falls and removes itself independently.
 */
#include "level/customers/candy_rain.h"

#include <array>

#include "engine/core/chance.h"
#include "engine/core/clock.h"
#include "level/customers/customer_controller.h"

namespace zestivo {
namespace {

constexpr std::array kColumns{0.8f, 0.2f, -0.2f, -0.6f};
constexpr float kGapSeconds = 0.1f;
constexpr float kTop = 8.5f;
constexpr float kBottom = -1;

} // namespace

Routine FallingCandyMain::rain() {
    while (true) {
        for (const float column : kColumns) {
            co_await waitSeconds(kGapSeconds);
            // The seat's position, not the customer's, so a walking customer does not drag the
            // rain along.
            const float seatX = object().get<CustomerController>()->destination.x;
            // Candy must hold at least one template, or at() throws.
            Candy.at(randomInt(0, static_cast<int>(Candy.size()))).createAt({seatX + column, kTop, 0});
        }
    }
}

void FallingCandy::onFrame() {
    object().localPosition.y -= frameSeconds() * speed_;
    if (object().localPosition.y < kBottom) {
        object().destroy();
    }
}

} // namespace zestivo
