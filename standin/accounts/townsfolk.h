#pragma once

#include "standin/accounts/accounts.h"

namespace model {
struct Guild;
}

namespace standin {

class Realm;

/// A dozen generated players, strongest first, so that no list of players is empty. They have names, levels, guilds and
/// heroes, and the same `AccountId` in every run, but no account: never pass one to `Realm::Edit`.
const model::List<PlayerRef>& Townsfolk(Realm& realm);

/// Every account that has a name, then the townsfolk.
model::List<PlayerRef> Everyone(Realm& realm);
/// Among the accounts and the townsfolk; null for nobody.
PlayerRef FindAnyone(Realm& realm, std::string_view accountId);

inline constexpr std::string_view GuildTable = "Guilds";
/// Copies of the stored guilds. The townsfolk found the first three.
model::List<model::Shared<model::Guild>> AllGuilds(Realm& realm);

}  // namespace standin
