#pragma once

/// The player's coins and gems. Every change is stored at once.
namespace zestivo::wallet {

enum class Currency { Coins, Gems };

int balance(Currency currency);
void earn(Currency currency, int amount);
/// Takes the price and says so, or changes nothing when the balance is short of it.
[[nodiscard]] bool spend(Currency currency, int price);

} // namespace zestivo::wallet
