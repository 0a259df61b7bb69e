#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records/forward.h"
#include "model/values/values.h"

namespace standin {

class Database;

using PlayerRef = model::Shared<model::Player>;

/// Every player, each one record that lives as long as the stand-in. A look-up that finds nobody gives null.
class Accounts {
public:
    explicit Accounts(Database& database);

    /// Stores a new player. It must have a `PlayerId` and an `AccountId`.
    void Add(const PlayerRef& player);
    const model::List<PlayerRef>& All() const { return _players; }

    /// By the public id, which anyone may know: it says who is meant, never who is asking.
    PlayerRef FindByAccountId(std::string_view accountId) const;
    /// By the private id, which only its player knows.
    PlayerRef FindByPlayerId(std::string_view playerId) const;
    PlayerRef FindByToken(std::string_view token) const;
    /// An identity is what a way of signing in has proved, such as a guest's device. Only its digest is stored.
    PlayerRef FindByIdentity(std::string_view identity) const;
    void BindIdentity(std::string_view identity, const model::Player& player);
    int32_t IdentityCount() const;

    /// Call before changing a player, who is then saved when the request or timer ends, or restored if it fails.
    model::Player& Edit(const PlayerRef& player);

private:
    friend class Realm;

    void SaveEdited();
    void RestoreEdited();

    Database& _database;
    model::List<PlayerRef> _players;
    std::vector<PlayerRef> _edited;
};

}  // namespace standin
