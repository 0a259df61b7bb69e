/*
 * Reads, charges and credits a player's balances, which are either fields of the player or basic
 * currencies reached through the player's methods. TryPay compares all the prices with Balance
 * before Change, which Give also uses, writes anything.
 */
#include "standin/accounts/wallet.h"

#include <algorithm>
#include <array>
#include <map>

#include "model/records/player.h"
#include "model/values/arithmetic.h"
#include "standin/core/refusal.h"

namespace standin {
namespace {

using model::Player;

// Indexed by the value of Coin, so the order must be that of the enum: Coin::Stamina is 2 and
// finds the third entry.
constexpr std::array CoinFields{&Player::Gold,
                                &Player::Diamonds,
                                &Player::Stamina,
                                &Player::ArenaKeys,
                                &Player::BasicCardPackTicket,
                                &Player::PremiumCardPackTicket,
                                &Player::HeroTicket};

int32_t& FieldOf(Player& player, Coin coin) {
    if (coin == Coin::Stamina) player.CheckForStaminaRegeneration();
    return player.*CoinFields.at(static_cast<size_t>(coin));
}

void Change(Player& player, Currency currency, int64_t by) {
    const int32_t before = Balance(player, currency);
    // AddBasicCurrency takes a difference, so the saturated result is turned back into one:
    // 2147483600 plus 100 stops at 2147483647 and adds 47.
    const int32_t after = model::Saturate(before + by);
    if (const Coin* coin = std::get_if<Coin>(&currency)) {
        FieldOf(player, *coin) = after;
    } else {
        player.AddBasicCurrency(std::get<model::BasicCurrency>(currency), after - before);
    }
}

}  // namespace

int32_t Balance(Player& player, Currency currency) {
    const Coin* coin = std::get_if<Coin>(&currency);
    return coin ? FieldOf(player, *coin) : player.GetBasicCurrency(std::get<model::BasicCurrency>(currency));
}

bool TryPay(Player& player, std::initializer_list<Price> prices) {
    std::map<Currency, int64_t> totals;
    for (const auto& [currency, amount] : prices) {
        int64_t& total = totals[currency];
        // Prices in one currency add up: with 800 gold, 500 and then 400 fail, because 400 exceeds
        // the 300 left.
        if (amount < 0 || amount > Balance(player, currency) - total) return false;
        total += amount;
    }
    for (const auto& [currency, total] : totals) Change(player, currency, -total);
    return true;
}

void Pay(Player& player, std::initializer_list<Price> prices) {
    Require(TryPay(player, prices), "You cannot afford this.");
}

void Give(Player& player, Currency currency, int64_t amount) {
    // A negative amount gives nothing.
    Change(player, currency, std::clamp<int64_t>(amount, 0, INT32_MAX));
}

}  // namespace standin
