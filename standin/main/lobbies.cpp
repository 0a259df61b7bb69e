// Lobbies for co-op dungeons, duels and the world boss. A lobby outlasts its battles, so that its members can return.
#include "standin/main/lobbies.h"

#include "model/lobby/multiplayer_lobby_object.h"
#include "model/messages/lobby_messages.h"
#include "model/records/deck.h"
#include "model/records/hero.h"
#include "standin/accounts/collection.h"
#include "standin/accounts/townsfolk.h"
#include "standin/battle/battle_server.h"
#include "standin/battle/level.h"
#include "standin/core/realm.h"
#include "standin/core/refusal.h"
#include "standin/main/rankings.h"

namespace standin {

using namespace model;

namespace {

using Status = MultiplayerChangePlayerStatus;

constexpr int64_t NewLobby = 0, AnyOpenLobby = -1;
/// How long a duellist waits for another before the computer steps in.
constexpr double DuelWaitSeconds = 6;
/// How often the seats of those who went into a battle are checked, and given up if they are no longer in it.
constexpr double AbsenceSeconds = 90;

struct LobbyKind {
    LevelKind Level;
    BattleMode Mode;
    LobbyLimit Seats;
    int32_t HeroesEach;
};

constexpr LobbyKind LobbyKinds[] = {{LevelKind::Dungeon, BattleMode::Dungeon, LobbyLimit::Two, 3},
                                    {LevelKind::Arena, BattleMode::Duel, LobbyLimit::One, 4},
                                    {LevelKind::WorldBoss, BattleMode::WorldBoss, LobbyLimit::One, 8}};

/// Members go by their public ids here, in place of the tokens that the model would pass on to the whole lobby.
struct Lobby : MultiplayerLobbyObject {
    Lobby(const std::string& levelId, const LobbyKind& kind)
        : MultiplayerLobbyObject(levelId, kind.Mode, kind.Seats), HeroesEach(kind.HeroesEach) {}

    Shared<Peer> Member(const Player& player) const { return Peers.FirstByToken(player.AccountId); }
    bool HasRoom() const { return Peers.Count() < static_cast<int32_t>(LobbyLimit); }

    Shared<Peer> Seat(const Player& player) {
        auto member = Make<Peer>(Peer{.Player = player.GetSimple(), .JoinedAs = player.AccountId});
        member->Player->Token = player.AccountId;
        Peers.Add(member);
        return member;
    }

    /// Why the player cannot bring that hero, if so.
    const char* Obstacle(const Player& player, int32_t heroId) const {
        if (!FindHero(player, heroId)) return "You do not own this hero.";
        if (Heroes.Any([&](const auto& hero) { return hero->Identifier == heroId; })) return "This hero is taken.";
        return Member(player)->Heroes.Count() < HeroesEach ? nullptr : "You cannot bring more heroes.";
    }

    /// Tells nobody yet.
    void Bring(const Player& player, int32_t heroId) {
        if (Obstacle(player, heroId)) return;
        // What a hero wears carries its owner's private id too.
        std::string text = ToJson(FindHero(player, heroId));
        const std::string& secret = player.PlayerId;
        for (size_t at = 0; !secret.empty() && (at = text.find(secret, at)) != text.npos;)
            text.erase(at, secret.size());
        Heroes.Add(FromJson<Shared<Hero>>(text));
        Heroes.back()->PlayerId = player.AccountId;
        Member(player)->Heroes.Add(heroId);
    }

    int32_t HeroesEach;
    /// Counted so that a timer can tell whether it was set for this wait, or this battle.
    int32_t Waits = 0, Launches = 0;
};

using LobbyRef = std::shared_ptr<Lobby>;

/// Every lobby. A player is in one at most, and has no connection there while away in its battle.
class Lobbies {
public:
    explicit Lobbies(Realm& realm) : _realm(realm) {}

    void Enter(Request& request, const MultiplayerLobbyChangePlayerModel& order) {
        const Player& player = request.Sender();
        LobbyRef lobby = ById(order.LobbyId);
        if (lobby && lobby->Member(player)) return lobby->Reconnect(player.AccountId, request.Peer);

        if (order.LobbyId == AnyOpenLobby) {
            lobby = Find([&](const Lobby& each) {
                return each.BattleData == order.BattleData && each.HasRoom() && each.Peers.FirstNetPeer() &&
                       !each.Member(player);
            });
        } else if (order.Status == Status::Unknown) {
            // Back from a battle too late to keep the seat.
            if (lobby && !lobby->HasRoom()) lobby = nullptr;
        } else if (order.LobbyId != NewLobby) {
            Require(lobby != nullptr, "This party has broken up.");
            Require(lobby->HasRoom(), "This party is full.");
        }
        const Level level(lobby ? lobby->BattleData : order.BattleData, player.Level);
        Require(level.IsOpenTo(player), "You have not unlocked this battle yet.");
        const auto* kind = std::ranges::find(LobbyKinds, level.Kind, &LobbyKind::Level);
        Require(kind != std::end(LobbyKinds), "This battle has no lobby.");

        Leave(player);
        const bool isNew = !lobby;
        if (isNew) lobby = _all.emplace_back(std::make_shared<Lobby>(level.Id, *kind));
        lobby->Seat(player)->NetPeer = request.Peer;
        for (const auto& hero : order.Heroes) lobby->Bring(player, hero ? hero->Identifier : 0);
        if (isNew && order.LobbyId == AnyOpenLobby && lobby->HasRoom()) AddCompanion(*lobby, player);
        lobby->Send();
    }

    void Leave(const Player& player) {
        const LobbyRef lobby = Of(player);
        if (!lobby) return;
        lobby->RemovePlayer(player.AccountId);
        if (Humans(*lobby).empty()) std::erase(_all, lobby);
    }

    /// For a connection that has ended, which costs the seat unless the battle was the reason.
    void Disconnect(const Player& player) {
        if (const LobbyRef lobby = Of(player); lobby && lobby->Member(player)->NetPeer) Leave(player);
    }

    LobbyRef ById(int64_t lobbyId) const {
        return Find([&](const Lobby& lobby) { return lobby.LobbyId == lobbyId; });
    }

    void ChangeHero(const Player& player, const MultiplayerLobbyChangeHeroModel& order) {
        Lobby& lobby = *Required(player);
        Require(!order.Hero.IsNull(), "You do not own this hero.");
        const int32_t heroId = order.Hero->Identifier;
        if (!order.Add) return lobby.RemoveHero(heroId, player.AccountId);
        if (const char* obstacle = lobby.Obstacle(player, heroId)) {
            // The client has marked the hero already.
            lobby.Send();
            throw Refusal(obstacle);
        }
        lobby.Bring(player, heroId);
        lobby.PlayerNotReady(player.AccountId);
    }

    void SetReady(const Player& player, bool isReady) {
        const LobbyRef lobby = Required(player);
        if (!isReady) return lobby->PlayerNotReady(player.AccountId);
        Require(!lobby->Member(player)->Heroes.empty(), "Choose a hero first.");
        Require(Level(lobby->BattleData, player.Level).CanAfford(player), "You cannot pay for this battle.");
        Require(lobby->Mode != BattleMode::WorldBoss || WorldBossHealth(_realm) > 0,
                "The world boss has fallen. It rises again next week.");

        lobby->Member(player)->Status = MultiplayerReady::Ready;
        if (!lobby->IsReady()) return lobby->Send();
        lobby->Mode == BattleMode::Duel ? SeekRival(lobby) : Launch({lobby});
    }

private:
    LobbyRef Find(const std::function<bool(const Lobby&)>& test) const {
        const auto found = std::ranges::find_if(_all, [&](const LobbyRef& lobby) { return test(*lobby); });
        return found == _all.end() ? nullptr : *found;
    }

    LobbyRef Of(const Player& player) const {
        return Find([&](const Lobby& lobby) { return !lobby.Member(player).IsNull(); });
    }

    LobbyRef Required(const Player& player) const {
        LobbyRef lobby = Of(player);
        Require(lobby && lobby->Member(player)->NetPeer, "You are not in a lobby.");
        return lobby;
    }

    List<PlayerRef> Humans(const Lobby& lobby) const {
        List<PlayerRef> humans;
        for (const auto& member : lobby.Peers) {
            if (const PlayerRef account = _realm.Accounts.FindByAccountId(member->JoinedAs)) humans.Add(account);
        }
        return humans;
    }

    /// One of the townsfolk, of about the player's level, who leaves the player's usual heroes free.
    void AddCompanion(Lobby& lobby, const Player& player) const {
        const Player& companion = *std::ranges::min(
            Townsfolk(_realm), {}, [&](const PlayerRef& townsman) { return std::abs(townsman->Level - player.Level); });
        const auto deck = player.Decks.Find([&](const auto& own) { return own->DeckId == player.ActiveDeck; });
        lobby.Seat(companion)->Status = MultiplayerReady::Ready;
        for (const auto& hero : companion.HeroCollection) {
            if (!deck || !deck->Heroes.Contains(hero->Identifier)) lobby.Bring(companion, hero->Identifier);
        }
    }

    void SeekRival(const LobbyRef& lobby) {
        const LobbyRef rival = Find([&](const Lobby& other) {
            return &other != lobby.get() && other.Mode == BattleMode::Duel && other.IsReady();
        });
        if (rival) return Launch({rival, lobby});
        lobby->Send();
        _realm.After(TimeSpan::FromSeconds(DuelWaitSeconds),
                     [this, weak = std::weak_ptr{lobby}, wait = ++lobby->Waits] {
                         const LobbyRef waiting = weak.lock();
                         if (waiting && waiting->Waits == wait && waiting->IsReady()) Launch({waiting});
                     });
    }

    /// Starts one battle for the members of these lobbies.
    void Launch(const std::vector<LobbyRef>& lobbies) {
        List<Shared<Peer>> members;
        for (const LobbyRef& lobby : lobbies) {
            for (const auto& member : lobby->Peers) members.Add(member);
        }
        MultiplayerLobbyObject battle(*lobbies.front(), members);
        StartLobbyBattle(_realm, battle);

        for (const LobbyRef& lobby : lobbies) {
            for (const PlayerRef& human : Humans(*lobby)) {
                lobby->Member(*human)->NetPeer.reset();
                lobby->Member(*human)->Status = MultiplayerReady::Not_Ready;
                KeepSeat(human, lobby, lobby->Launches + 1);
            }
            ++lobby->Launches;
        }
    }

    void KeepSeat(const PlayerRef& player, const std::weak_ptr<Lobby>& weak, int32_t launch) {
        _realm.After(TimeSpan::FromSeconds(AbsenceSeconds), [this, player, weak, launch] {
            const LobbyRef lobby = weak.lock();
            if (!lobby || lobby->Launches != launch || Of(*player) != lobby || lobby->Member(*player)->NetPeer) return;
            _realm.Battle.IsOnline(*player) ? KeepSeat(player, weak, launch) : Leave(*player);
        });
    }

    Realm& _realm;
    std::vector<LobbyRef> _all;
};

}  // namespace

bool IsLobbyOpen(Realm& realm, int64_t lobbyId) {
    return realm.State<Lobbies>().ById(lobbyId) != nullptr;
}

bool IsLobbyMember(Realm& realm, const Player& player, int64_t lobbyId) {
    const LobbyRef lobby = realm.State<Lobbies>().ById(lobbyId);
    return lobby && lobby->Member(player);
}

void AddLobbies(Realm& realm) {
    Lobbies& lobbies = realm.State<Lobbies>();
    realm.Main.On<MultiplayerLobbyChangePlayerModel>([&lobbies](Request& request, const auto& order) {
        if (order.Status == Status::Remove) {
            lobbies.Leave(request.Sender());
        } else if (order.Status == Status::Ready || order.Status == Status::NotReady) {
            lobbies.SetReady(request.Sender(), order.Status == Status::Ready);
        } else {
            lobbies.Enter(request, order);
        }
    });
    realm.Main.On<MultiplayerLobbyChangeHeroModel>(
        [&lobbies](Request& request, const auto& order) { lobbies.ChangeHero(request.Sender(), order); });

    const auto disconnect = [&lobbies](const PlayerRef& player) { lobbies.Disconnect(*player); };
    realm.Main.OnLeave(disconnect);
    // A new connection may take the old one's place without that being seen to end.
    realm.Arrival.emplace_back(disconnect);
}

}  // namespace standin
