/*
 * Keeps every player in memory from start-up and answers look-ups by scanning that list; only
 * identities go through the database, as a digest that leads to a `PlayerId`. `Edit` notes which
 * records a request touches, and the realm then ends it with `SaveEdited` or `RestoreEdited`.
 */
#include "standin/accounts/accounts.h"

#include <algorithm>

#include "model/records/player.h"
#include "standin/core/database.h"
#include "standin/core/digest.h"

namespace standin {
namespace {

constexpr std::string_view PlayerTable = "Players";
constexpr std::string_view IdentityTable = "Identities";

// An empty value finds nobody. Without that test it would match the first player whose field is
// still empty.
PlayerRef FindBy(const model::List<PlayerRef>& players, model::String model::Player::*field, std::string_view value) {
    return players.Find([&](const PlayerRef& player) { return !value.empty() && ((*player).*field).Text() == value; });
}

}  // namespace

Accounts::Accounts(Database& database) : _database(database), _players(database.LoadAll<model::Player>(PlayerTable)) {}

void Accounts::Add(const PlayerRef& player) {
    _players.Add(player);
    // Listing the newcomer as edited gets it saved with the request. Until then the table has no
    // row for it, which is how `RestoreEdited` knows to drop it.
    Edit(player);
}

PlayerRef Accounts::FindByAccountId(std::string_view accountId) const {
    return FindBy(_players, &model::Player::AccountId, accountId);
}

PlayerRef Accounts::FindByPlayerId(std::string_view playerId) const {
    return FindBy(_players, &model::Player::PlayerId, playerId);
}

PlayerRef Accounts::FindByToken(std::string_view token) const {
    return FindBy(_players, &model::Player::Token, token);
}

PlayerRef Accounts::FindByIdentity(std::string_view identity) const {
    return FindByPlayerId(_database.LoadText(IdentityTable, Sha256(identity)).value_or(""));
}

void Accounts::BindIdentity(std::string_view identity, const model::Player& player) {
    _database.SaveText(IdentityTable, Sha256(identity), player.PlayerId);
}

int32_t Accounts::IdentityCount() const {
    return static_cast<int32_t>(_database.Keys(IdentityTable).size());
}

model::Player& Accounts::Edit(const PlayerRef& player) {
    model::Player& record = *player;
    if (std::ranges::find(_edited, player) == _edited.end()) _edited.push_back(player);
    return record;
}

void Accounts::SaveEdited() {
    for (const PlayerRef& player : _edited) _database.Save(PlayerTable, player->PlayerId, *player);
}

void Accounts::RestoreEdited() {
    // Loads into the existing record, so whoever holds a reference to that player sees the
    // restored values too.
    for (const PlayerRef& player : std::exchange(_edited, {})) {
        if (!_database.Load(PlayerTable, player->PlayerId, *player)) _players.Remove(player);
    }
}

}  // namespace standin
