#pragma once

#include <string_view>

#include "model/lobby/peer_list.h"
#include "model/messages/lobby_messages.h"

namespace model {

/// A lobby as the servers keep it. Every change is sent to the connected members. Its owner serialises the calls.
/// An operation that names a member who is not there throws NullError and changes nothing, unless it says otherwise.
class MultiplayerLobbyObject {
public:
    MultiplayerLobbyObject(String battleData, BattleMode mode, model::LobbyLimit limit);
    MultiplayerLobbyObject(const Player& player, const TNetPeer& peer, String battleData, BattleMode mode,
                           model::LobbyLimit limit);
    /// The first member brings these heroes along.
    MultiplayerLobbyObject(const Player& player, const TNetPeer& peer, String battleData, BattleMode mode,
                           model::LobbyLimit limit, const List<Shared<Hero>>& savedHeroes);
    /// Rebuilt by the battle server from a lobby message. Only the given player is connected, and nobody can be added.
    MultiplayerLobbyObject(const MultiplayerLobbyModel& message, const TNetPeer& createdPeer,
                           std::string_view createdPlayerId);
    /// The other lobby's id and battle with these members, no heroes, and room for nobody else.
    MultiplayerLobbyObject(const MultiplayerLobbyObject& lobby, List<Shared<Peer>> members);

    int64_t LobbyId = 0;
    PeerList Peers;
    List<Shared<Hero>> Heroes = List<Shared<Hero>>::Empty();  // each with the id of the member who brought it
    String BattleData;
    BattleMode Mode;
    model::LobbyLimit LobbyLimit = model::LobbyLimit::Zero;

    /// False when the lobby is full.
    bool AddPlayer(const Player& player, const TNetPeer& peer);
    /// Removes the member, if there is one, with every hero that the member brought.
    void RemovePlayer(std::string_view token);
    void Reconnect(std::string_view token, const TNetPeer& peer);

    /// These two know a member by PlayerId: the account id after CreateModel, the token after QueueFound.
    bool HasPlayerid(std::string_view playerId) const { return !Peers.FirstByPlayerId(playerId).IsNull(); }
    void ConnectPlayer(std::string_view playerId, const TNetPeer& peer);

    /// Changing heroes makes the member not ready. Only the member's own hero can be removed.
    void AddHero(const Shared<Hero>& hero, std::string_view token);
    void RemoveHero(int32_t identifier, std::string_view token);

    bool IsReady() const;
    /// Says whether everyone is now ready, which starts a dungeon or a world-boss battle.
    bool PlayerReady(std::string_view token);
    void PlayerNotReady(std::string_view token);

    void Send();
    /// The lobby message. It holds the members' own records, brought up to date and named by their account ids.
    MultiplayerLobbyModel CreateModel();
    /// Tells each connected member to create the game. The battle server knows the members by their tokens.
    void QueueFound();

private:
    Shared<Peer> Join(const Player& player, const TNetPeer& peer);
};

}  // namespace model
