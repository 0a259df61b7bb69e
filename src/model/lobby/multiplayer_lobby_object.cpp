/*
 * Keeps the members and heroes of a lobby and tells the connected members about changes. Most
 * operations alter the state and end in Send, which builds a fresh message with CreateModel; when
 * the last member gets ready for a dungeon or world boss, QueueFound sends the order to create the
 * game instead. Both work on the members' own Player records, whose PlayerId therefore switches
 * between account id and token.
 */
#include "model/lobby/multiplayer_lobby_object.h"

#include "model/lobby/base_model_extensions.h"
#include "model/messages/battle_messages.h"
#include "model/records/hero.h"
#include "model/records/player.h"
#include "model/values/strong_random.h"

namespace model {

MultiplayerLobbyObject::MultiplayerLobbyObject(String battleData, BattleMode mode, model::LobbyLimit limit)
    : LobbyId(NewRandomId()), BattleData(std::move(battleData)), Mode(mode), LobbyLimit(limit) {}

MultiplayerLobbyObject::MultiplayerLobbyObject(const Player& player, const TNetPeer& peer, String battleData,
                                               BattleMode mode, model::LobbyLimit limit)
    : MultiplayerLobbyObject(std::move(battleData), mode, limit) {
    AddPlayer(player, peer);
}

MultiplayerLobbyObject::MultiplayerLobbyObject(const Player& player, const TNetPeer& peer, String battleData,
                                               BattleMode mode, model::LobbyLimit limit,
                                               const List<Shared<Hero>>& savedHeroes)
    : MultiplayerLobbyObject(std::move(battleData), mode, limit) {
    // Join neither checks the limit nor sends, so the single Send below already carries the
    // heroes.
    const auto member = Join(player, peer);
    for (const auto& hero : savedHeroes) {
        // Changes the caller's hero record itself, which the lobby then shares.
        hero->PlayerId = player.PlayerId;
        Heroes.Add(hero);
        member->Heroes.Add(hero->Identifier);
    }
    Send();
}

MultiplayerLobbyObject::MultiplayerLobbyObject(const MultiplayerLobbyModel& message, const TNetPeer& createdPeer,
                                               std::string_view createdPlayerId)
    : LobbyId(message.LobbyId), Heroes(message.ActiveHeroes), BattleData(message.BattleData), Mode(message.BattleMode) {
    // The members share the Player records of the message. JoinedAs takes whatever id the message
    // carries, which is the token if it came from QueueFound.
    for (const auto& player : message.Players)
        Peers.Add(Make<Peer>(Peer{.Player = player, .Heroes = player->ActiveHeroes, .JoinedAs = player->PlayerId}));
    // ConnectPlayer needs an existing member, so an unknown id is passed over here and leaves
    // everyone unconnected.
    if (HasPlayerid(createdPlayerId)) ConnectPlayer(createdPlayerId, createdPeer);
}

MultiplayerLobbyObject::MultiplayerLobbyObject(const MultiplayerLobbyObject& lobby, List<Shared<Peer>> members)
    : LobbyId(lobby.LobbyId), Peers(std::move(members)), BattleData(lobby.BattleData), Mode(lobby.Mode) {}

Shared<Peer> MultiplayerLobbyObject::Join(const Player& player, const TNetPeer& peer) {
    // JoinedAs keeps the id used on joining, because CreateModel later overwrites PlayerId in the
    // record with the account id.
    auto member = Make<Peer>(Peer{.Player = player.GetSimple(), .NetPeer = peer, .JoinedAs = player.PlayerId});
    Peers.Add(member);
    return member;
}

bool MultiplayerLobbyObject::AddPlayer(const Player& player, const TNetPeer& peer) {
    // Checked before anything changes, so a refused player causes no message.
    if (Peers.Count() >= static_cast<int32_t>(LobbyLimit)) return false;
    Join(player, peer);
    Send();
    return true;
}

void MultiplayerLobbyObject::RemovePlayer(std::string_view token) {
    if (const auto member = Peers.FirstByToken(token)) {
        // The member handle is fetched before the removal because the heroes are matched against
        // it afterwards.
        Peers.Remove(token);
        Heroes.RemoveAll([&](const auto& hero) { return member->HasId(hero->PlayerId); });
    }
    Send();
}

void MultiplayerLobbyObject::Reconnect(std::string_view token, const TNetPeer& peer) {
    // The connection is replaced before PlayerNotReady sends, so the returning member receives
    // that message.
    Peers.FirstByToken(token)->NetPeer = peer;
    PlayerNotReady(token);
}

// Sends nothing, unlike Reconnect, and marks the member ready.
void MultiplayerLobbyObject::ConnectPlayer(std::string_view playerId, const TNetPeer& peer) {
    const auto member = Peers.FirstByPlayerId(playerId);
    member->NetPeer = peer;
    member->Status = MultiplayerReady::Ready;
}

void MultiplayerLobbyObject::AddHero(const Shared<Hero>& hero, std::string_view token) {
    // The lookup comes first, so a missing member throws before the lobby's heroes are touched.
    Peers.FirstByToken(token)->Heroes.Add(hero->Identifier);
    Heroes.Add(hero);
    // Heroes added here carry the token, saved ones the PlayerId at joining, so owners are matched
    // through HasId and not by comparing one id.
    hero->PlayerId = token;
    PlayerNotReady(token);
}

void MultiplayerLobbyObject::RemoveHero(int32_t identifier, std::string_view token) {
    const auto member = Peers.FirstByToken(token);
    // The identifier alone is not enough, as another member's hero may have the same one.
    const auto own =
        Heroes.Find([&](const auto& hero) { return hero->Identifier == identifier && member->HasId(hero->PlayerId); });
    // The member's list changes only if the lobby's did, but the member becomes not ready either
    // way.
    if (Heroes.Remove(own)) member->Heroes.Remove(identifier);
    PlayerNotReady(token);
}

// A lobby without members counts as ready.
bool MultiplayerLobbyObject::IsReady() const {
    for (const auto& member : Peers)
        if (member->Status == MultiplayerReady::Not_Ready) return false;
    return true;
}

bool MultiplayerLobbyObject::PlayerReady(std::string_view token) {
    Peers.FirstByToken(token)->Status = MultiplayerReady::Ready;
    const bool ready = IsReady();
    // In these two modes QueueFound takes the place of the usual lobby message; in the others a
    // full set of ready members is only announced.
    ready && (Mode == BattleMode::Dungeon || Mode == BattleMode::WorldBoss) ? QueueFound() : Send();
    return ready;
}

void MultiplayerLobbyObject::PlayerNotReady(std::string_view token) {
    Peers.FirstByToken(token)->Status = MultiplayerReady::Not_Ready;
    Send();
}

void MultiplayerLobbyObject::Send() {
    std::vector<TNetPeer> connected;
    for (const auto& member : Peers)
        if (const auto& peer = member->NetPeer) connected.push_back(*peer);
    BaseModelExtensions::SendToAll(CreateModel(), connected);
}

MultiplayerLobbyModel MultiplayerLobbyObject::CreateModel() {
    // Refreshes the shared records on every call, which also turns tokens left by QueueFound back
    // into account ids.
    for (const auto& member : Peers) {
        member->Player->PlayerId = member->Player->AccountId;
        member->Player->ReadyCheck = member->Status;
        member->Player->ActiveHeroes = member->Heroes;
    }
    return {.ActiveHeroes = Heroes,
            .Players = Peers.GetPlayers(),
            .BattleData = BattleData,
            .BattleMode = Mode,
            .LobbyId = LobbyId,
            .LobbyLimit = LobbyLimit};
}

void MultiplayerLobbyObject::QueueFound() {
    const auto lobby = Make<MultiplayerLobbyModel>(CreateModel());
    // Must follow CreateModel, which has just set the account ids. These are the members' own
    // records, so the tokens stay until the next CreateModel.
    for (const auto& player : lobby->Players) player->PlayerId = player->Token;
    for (const auto& member : Peers) {
        const auto& peer = member->NetPeer;
        // An unconnected member gets no message but is still listed in the lobby sent to the
        // others.
        if (!peer) continue;
        BaseModelExtensions::Send(CreateGameModel{.PlayerId = member->Player->Token,
                                                  .Mode = Mode,
                                                  .BattleData = BattleData,
                                                  .NetPeerId = peer->Id,
                                                  .Lobby = lobby},
                                  *peer);
    }
}

}  // namespace model
