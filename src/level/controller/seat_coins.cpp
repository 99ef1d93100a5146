/*
 * Lays out coins where a paying customer sat, and takes them away if the player leaves them. The
 * per-frame call turns a seat's isCustomerLeaving flag into visible coins, while a level-long
 * routine looks over the seats at intervals. Both keep isCoinsCollected up to date for the seat.
 */
#include "level/controller/seat_coins.h"

#include "data/shared_preferences.h"
#include "engine/scene/search.h"
#include "level/main_game_controller.h"
#include "level/set_active.h"

namespace zestivo {
namespace {

constexpr float kRoundSeconds = 4.5f;
constexpr float kLastChanceSeconds = 1.1f;

} // namespace

void SeatCoins::ShowCoinsWhenCustomerLeft() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (SharedPreferences::isCustomerLeaving[seat].get()) {
            SharedPreferences::isCustomerLeaving[seat].set(false);
            setActiveIfAny(game_.CollectableCoins[seat], true);
            // A seat without a coins object counts as collected at once, since nothing can lie
            // there.
            SharedPreferences::isCoinsCollected[seat].set(!areLyingAt(seat));
            // One seat a frame; another seat's flag stays set until a later call.
            return;
        }
    }
}

Routine SeatCoins::clearAwayForgottenCoins() {
    while (true) {
        co_await waitSeconds(kRoundSeconds);
        for (int seat = 0; seat < kSeatCount; ++seat) {
            // With these times, coins lie for about 1.1 to 5.6 seconds, depending on when in the
            // round they appeared.
            if (areLyingAt(seat)) {
                game_.start(RemoveCoinsIfUserDontPick(seat));
            }
        }
    }
}

bool SeatCoins::areLyingAt(int seat) const {
    return game_.CollectableCoins[seat] && game_.CollectableCoins[seat]->isSelfActive();
}

Routine SeatCoins::RemoveCoinsIfUserDontPick(int seat) {
    co_await waitSeconds(kLastChanceSeconds);
    // They may have been tapped during the wait.
    if (!areLyingAt(seat)) {
        co_return;
    }
    Object& coins = *game_.CollectableCoins[seat];
    SharedPreferences::isCoinsCollected[seat].set(true);
    if (game_.AnimSparkle) {
        game_.AnimSparkle.createAt(coins.position());
    }
    coins.setActive(false);
    setActiveIfAny(findObject("PickCoins/Coins0" + std::to_string(seat)), false);
}

} // namespace zestivo
