/*
 * Stores that a seat's coins were collected, sparkles over them and hides the seat's object in
 * whichever of the two holders is found.
 */
#include "progression/wallet/collect_coins.h"

#include "data/shared_preferences.h"
#include "engine/scene/search.h"

namespace zestivo {
namespace {

constexpr Vec3 kInFront{0, 0, -0.8f};

} // namespace

void CollectCoins::onTap() {
    // The object names below count from 0 too: coinsID 1 hides "Coins00".
    const int seat = coinsID - 1;
    if (seat < 0 || seat >= std::ssize(SharedPreferences::isCoinsCollected)) {
        return;
    }
    SharedPreferences::isCoinsCollected[seat].set(true);
    AnimSparkle.createAt(object().position() + kInFront);
    for (const std::string holder : {"CoinsHolder", "PickCoins"}) {
        if (const Handle<Object> shown = findObject(holder + "/Coins0" + std::to_string(seat))) {
            shown->setActive(false);
        }
    }
}

} // namespace zestivo
