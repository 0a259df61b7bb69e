#pragma once

#include <cstdint>
#include <initializer_list>
#include <variant>

#include "model/records/basic_currency.h"
#include "model/records/forward.h"

namespace standin {

/// The balances that are fields of the player.
enum class Coin { Gold, Diamonds, Stamina, ArenaKeys, BasicCardPackTicket, PremiumCardPackTicket, HeroTicket };

using Currency = std::variant<Coin, model::BasicCurrency>;

/// An amount is 64-bit so that a unit price times a requested quantity cannot overflow.
struct Price {
    Currency In;
    int64_t Amount = 0;
};

/// Stamina is regenerated first.
int32_t Balance(model::Player& player, Currency currency);

/// Pays all of the prices or, if one is negative or cannot be met, none: `TryPay(player, {{Coin::Gold, 500}})`.
[[nodiscard]] bool TryPay(model::Player& player, std::initializer_list<Price> prices);
/// The same, for a request whose reply cannot say no: throws a `Refusal`.
void Pay(model::Player& player, std::initializer_list<Price> prices);

/// A balance stops at the largest that it can hold.
void Give(model::Player& player, Currency currency, int64_t amount);

}  // namespace standin
