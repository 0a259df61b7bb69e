/*
 * Connects the messages of battle clients to the matches that their senders are in. A player
 * fighting alone opens a match on arrival, while StartLobbyBattle first reserves one for a lobby
 * and then sends its members the order with which they arrive. Either way Enter signs the
 * connection in and joins the match, after which messages are routed by their sender. The realm's
 * Matches holds this state for all the handlers.
 */
#include "standin/battle/battle_server.h"

#include <map>
#include <memory>

#include "model/lobby/multiplayer_lobby_object.h"
#include "model/values/strong_random.h"
#include "standin/accounts/townsfolk.h"
#include "standin/battle/match.h"
#include "standin/core/realm.h"

namespace standin {

using namespace model;

namespace {

/// Which player is in which match. A match lasts while one of its players is in it or has it waiting.
class Matches {
public:
    explicit Matches(Realm& realm) : _realm(realm) {}

    // All the members share one match. Assigning replaces a reservation that a player has not used
    // yet.
    void Reserve(const Level& level, const std::vector<Participant>& participants) {
        const auto match = Open(level, participants);
        for (const Participant& participant : participants) {
            if (!participant.IsComputer) _waiting[participant.Account.Get()] = match;
        }
    }

    void Enter(Request& request, const CreateGameModel& order) {
        // The model's lobbies name their members by their tokens.
        PlayerRef player = _realm.Accounts.FindByPlayerId(order.PlayerId);
        if (!player) player = _realm.Accounts.FindByToken(order.PlayerId);
        Require(player && !player->Token.empty() && !request.IsSignedIn(), "You are not signed in.");
        // A player is in one match at a time, so arriving for another forfeits the battle still
        // being fought.
        Leave(player);
        request.SignIn(player);
        _realm.KeepUp(player);

        // The reservation is taken out whatever follows, so it serves once, and a player who
        // arrives for a battle alone gives it up.
        const auto reserved = _waiting.extract(player.Get());
        std::shared_ptr<Match> match;
        if (order.Lobby) {
            Require(reserved && reserved.mapped()->Expects(player), "The battle has begun without you.");
            match = reserved.mapped();
        } else {
            const Level level(order.BattleData, player->Level);
            Require(level.IsOpenTo(*player), "You have not unlocked this battle yet.");
            match = Open(level, {WithActiveDeck(player, level)});
        }
        match->Join(player, order.PlayerId);
        // Recorded after Join, which throws if the player cannot pay, so a refused player is not
        // in the match.
        _playing[player.Get()] = match;
    }

    void Leave(const PlayerRef& player) {
        // The extracted node keeps the match alive during the call, even when this was its last
        // owner. A player who is in no match is passed over.
        if (const auto left = _playing.extract(player.Get())) left.mapped()->Leave(*player);
    }

    bool IsIn(const Player& player, int64_t gameId) const {
        const auto found = _playing.find(&player);
        return found != _playing.end() && found->second->GameId() == gameId;
    }

    Match& Of(const Request& request) {
        const auto found = _playing.find(&request.Sender());
        Require(found != _playing.end(), "You are not in a battle.");
        return *found->second;
    }

    std::vector<Match::ResultListener> Listeners;

private:
    std::shared_ptr<Match> Open(const Level& level, const std::vector<Participant>& participants) {
        // Listeners is read when a result arrives, so a listener added after the match opened is
        // called too.
        auto match = std::make_shared<Match>(_realm, level, participants, [this](const BattleResult& result) {
            for (const auto& listener : Listeners) listener(result);
        });
        // Not part of the constructor, because the timer needs weak_from_this, which is empty
        // until make_shared is done.
        match->StartWaiting();
        return match;
    }

    Realm& _realm;
    std::map<const Player*, std::shared_ptr<Match>> _waiting;
    std::map<const Player*, std::shared_ptr<Match>> _playing;
};

template <class Model>
void PassToMatch(Realm& realm) {
    realm.Battle.On<Model>([](Request& request, const Model& message) {
        request.Realm.State<Matches>().Of(request).Handle(request.Sender(), message);
    });
}

}  // namespace

void AddBattleServer(Realm& realm) {
    realm.Battle.OnAnonymous<CreateGameModel>([](Request& request, const CreateGameModel& order) {
        try {
            request.Realm.State<Matches>().Enter(request, order);
        } catch (...) {
            // There is no message that refuses a battle, and without one the client would wait on its loading screen.
            request.Peer.Disconnect();
            throw;
        }
    });
    realm.Battle.On<GameCreatedModel>([](Request& request, const GameCreatedModel&) {
        request.Realm.State<Matches>().Of(request).MarkLoaded(request.Sender());
    });
    PassToMatch<SpawnHeroModel>(realm);
    PassToMatch<CardActivatedModel>(realm);
    PassToMatch<EndTurnModel>(realm);
    // Surrendering is closing the connection.
    realm.Battle.OnLeave([&realm](const PlayerRef& player) { realm.State<Matches>().Leave(player); });
}

void StartLobbyBattle(Realm& realm, MultiplayerLobbyObject& lobby) {
    std::vector<Participant> participants;
    for (const auto& member : lobby.Peers) {
        const String& id = member->Player->AccountId;
        // FindAnyone also knows the townsfolk, whereas FindByAccountId knows accounts alone, which
        // tells the computer's members apart.
        participants.push_back({.Account = FindAnyone(realm, id),
                                .SeatId = NewGuid(),
                                .Heroes = member->Heroes,
                                .IsComputer = !realm.Accounts.FindByAccountId(id)});
    }
    // The match is reserved before the orders go out, since a member who arrives without a
    // reservation is refused. The opponent is looked up with the first member's level.
    realm.State<Matches>().Reserve(Level(lobby.BattleData, participants.at(0).Account->Level), participants);

    // The lobby's own `QueueFound` would give every member the others' tokens.
    CreateGameModel order{
        .Mode = lobby.Mode, .BattleData = lobby.BattleData, .Lobby = Make<MultiplayerLobbyModel>(lobby.CreateModel())};
    for (const Participant& participant : participants) {
        order.PlayerId = participant.Account->PlayerId;
        realm.Main.Send(*participant.Account, order);
    }
}

bool IsInBattle(Realm& realm, const Player& player, int64_t gameId) {
    return realm.State<Matches>().IsIn(player, gameId);
}

void OnBattleResult(Realm& realm, std::function<void(const BattleResult&)> listener) {
    realm.State<Matches>().Listeners.push_back(std::move(listener));
}

}  // namespace standin
