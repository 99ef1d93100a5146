/*
 * Reads and writes the stored balances directly and keeps no copy, so a balance read after a
 * change already includes it.
 */
#include "progression/wallet/wallet.h"

#include "data/shared_preferences.h"

namespace zestivo::wallet {
namespace {

const IntKey& keyOf(Currency currency) {
    return currency == Currency::Coins ? SharedPreferences::coinsCount : SharedPreferences::diamondsCount;
}

} // namespace

int balance(Currency currency) {
    return keyOf(currency).get();
}

void earn(Currency currency, int amount) {
    keyOf(currency).add(amount);
}

bool spend(Currency currency, int price) {
    // A price equal to the balance is accepted: 100 coins pay 100 and leave 0.
    if (balance(currency) < price) {
        return false;
    }
    keyOf(currency).add(-price);
    return true;
}

} // namespace zestivo::wallet
