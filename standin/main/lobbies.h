#pragma once

#include <cstdint>

namespace model {
struct Player;
}

namespace standin {

class Realm;

/// Whether the lobby is open.
bool IsLobbyOpen(Realm& realm, int64_t lobbyId);
/// Whether the player holds a seat in the lobby, which it keeps while away in the lobby's battle.
bool IsLobbyMember(Realm& realm, const model::Player& player, int64_t lobbyId);

}  // namespace standin
