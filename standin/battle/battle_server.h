#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "standin/accounts/accounts.h"

namespace model {
class MultiplayerLobbyObject;
struct Player;
}  // namespace model

namespace standin {

class Realm;

/// How a battle ended for one of its players.
struct BattleResult {
    PlayerRef Player;
    std::string LevelId;
    /// A world-boss fight that was seen through counts as won.
    bool Win = false;
    int32_t DamageToCommanders = 0;
};

// A battle fought alone needs no call: the client's create-game request starts it.

/// Starts the battle of a lobby whose members are all ready, and sends them to the battle server. Two duellists face
/// each other, and one alone faces the computer, which also plays any member who is one of the townsfolk.
///
/// Each member pays on arriving, and one who cannot (see `Level::CanAfford`) or who never arrives forfeits.
void StartLobbyBattle(Realm& realm, model::MultiplayerLobbyObject& lobby);

/// Whether the player is in that battle, from its arrival until its connection ends.
bool IsInBattle(Realm& realm, const model::Player& player, int64_t gameId);

/// For rankings and the like. The listener runs after the rewards, and may change the player.
void OnBattleResult(Realm& realm, std::function<void(const BattleResult&)> listener);

}  // namespace standin
